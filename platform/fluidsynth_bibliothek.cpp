// The synthesizer library brings some sixty libraries with it (sound servers, SDL, X11), and
// loading them took most of the start of every run, also of the many that play nothing: the
// command line tools, a typeset, an import. It is opened when a sound is first wanted; without
// it the constructors report failure as the library's own do, and the player says so.
#include <fluidsynth.h>

#include <dlfcn.h>

#include <type_traits>

namespace {

// The static local means dlopen runs once, on the first call; a failed open stays null and is not
// retried. RTLD_NOW resolves all of the library's symbols at load, and RTLD_LOCAL keeps them out
// of the global namespace, so they are reached only through dlsym on this handle. The library file
// is named by MELV_FLUIDSYNTH.
void* Bibliothek() {
    static void* const griff = dlopen(MELV_FLUIDSYNTH, RTLD_NOW | RTLD_LOCAL);
    return griff;
}

// decltype(NAME) is the function type from fluidsynth.h, so the pointer keeps the declared
// signature. The result is null when the library or the symbol is absent.
template <typename FUNKTION> FUNKTION* Suche(const char* name) {
    void* griff = Bibliothek();
    return griff ? reinterpret_cast<FUNKTION*>(dlsym(griff, name)) : nullptr;
}

// What a wrapper returns without the real function: nothing for void, nullptr for pointers
// (function pointers included, as from fluid_set_log_function), and otherwise FLUID_FAILED, which
// is the library's failure code.
template <typename ERGEBNIS> ERGEBNIS Fehlt() {
    if constexpr (std::is_void_v<ERGEBNIS>)
        return;
    else if constexpr (std::is_pointer_v<ERGEBNIS>)
        return nullptr;
    else
        return FLUID_FAILED;
}

} // namespace

// Each use defines a function under the library's own name and parameters, so callers reach this
// wrapper instead of the library. The real function is looked up once per wrapper, on its first
// call, and kept in a static. When it is missing, the wrapper returns Fehlt's failure value. A
// void result passes through `return`, which C++ allows for void expressions.
#define WEITER(ERGEBNIS, NAME, PARAMETER, ARGUMENTE)                                               \
    ERGEBNIS NAME PARAMETER {                                                                      \
        static auto* const echt = Suche<decltype(NAME)>(#NAME);                                    \
        if (!echt) return Fehlt<ERGEBNIS>();                                                       \
        return echt ARGUMENTE;                                                                     \
    }

extern "C" {
// A symbol absent from the opened library makes only its own wrapper fail; the others still reach
// the real functions.
WEITER(fluid_settings_t*, new_fluid_settings, (void), ())
WEITER(void, delete_fluid_settings, (fluid_settings_t * s), (s))
WEITER(int, fluid_settings_setint, (fluid_settings_t * s, const char* n, int w), (s, n, w))
WEITER(int, fluid_settings_setnum, (fluid_settings_t * s, const char* n, double w), (s, n, w))
WEITER(int, fluid_settings_setstr, (fluid_settings_t * s, const char* n, const char* w), (s, n, w))
WEITER(int, fluid_settings_getint, (fluid_settings_t * s, const char* n, int* w), (s, n, w))
WEITER(int, fluid_settings_getnum, (fluid_settings_t * s, const char* n, double* w), (s, n, w))
WEITER(fluid_log_function_t, fluid_set_log_function,
       (int stufe, fluid_log_function_t funktion, void* daten), (stufe, funktion, daten))

WEITER(fluid_synth_t*, new_fluid_synth, (fluid_settings_t * s), (s))
WEITER(void, delete_fluid_synth, (fluid_synth_t * s), (s))
WEITER(int, fluid_synth_sfload, (fluid_synth_t * s, const char* datei, int neu), (s, datei, neu))
WEITER(int, fluid_synth_cc, (fluid_synth_t * s, int kanal, int regler, int wert),
       (s, kanal, regler, wert))
WEITER(int, fluid_synth_all_notes_off, (fluid_synth_t * s, int kanal), (s, kanal))
WEITER(void, fluid_synth_set_gain, (fluid_synth_t * s, float lautstaerke), (s, lautstaerke))
WEITER(int, fluid_synth_write_float,
       (fluid_synth_t * s, int laenge, void* links, int lVersatz, int lSchritt, void* rechts,
        int rVersatz, int rSchritt),
       (s, laenge, links, lVersatz, lSchritt, rechts, rVersatz, rSchritt))

WEITER(fluid_player_t*, new_fluid_player, (fluid_synth_t * s), (s))
WEITER(void, delete_fluid_player, (fluid_player_t * p), (p))
WEITER(int, fluid_player_add, (fluid_player_t * p, const char* datei), (p, datei))
WEITER(int, fluid_player_play, (fluid_player_t * p), (p))
WEITER(int, fluid_player_stop, (fluid_player_t * p), (p))
WEITER(int, fluid_player_seek, (fluid_player_t * p, int ticks), (p, ticks))
WEITER(int, fluid_player_set_tick_callback,
       (fluid_player_t * p, handle_midi_tick_func_t rueckruf, void* daten), (p, rueckruf, daten))

WEITER(fluid_audio_driver_t*, new_fluid_audio_driver, (fluid_settings_t * s, fluid_synth_t* y),
       (s, y))
WEITER(void, delete_fluid_audio_driver, (fluid_audio_driver_t * t), (t))
WEITER(fluid_file_renderer_t*, new_fluid_file_renderer, (fluid_synth_t * s), (s))
WEITER(void, delete_fluid_file_renderer, (fluid_file_renderer_t * r), (r))
WEITER(int, fluid_file_renderer_process_block, (fluid_file_renderer_t * r), (r))
}
