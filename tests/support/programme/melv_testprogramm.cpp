// Stands in for the outside programs in tests. It reports what it was given — its name,
// folder, arguments and environment — on standard output and, when MELV_BERICHT names a
// file, appends the same there. MELV_EXIT_<name> sets its exit status, MELV_WARTE_<name>
// makes it wait up to a minute to be ended.

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

extern char** environ;

namespace {

std::string Name(const char* programm) {
    std::string name = programm;
    const auto trenner = name.rfind('/');
    return trenner == std::string::npos ? name : name.substr(trenner + 1);
}

const char* Variable(const std::string& name) {
    return std::getenv(name.c_str());
}

} // namespace

int main(int argc, char** argv) {
    const std::string name = Name(argv[0]);
    std::ostringstream bericht;
    char ordner[4096] = {};
    bericht << "programm=" << name << "\n";
    bericht << "ordner=" << (getcwd(ordner, sizeof ordner) ? ordner : "?") << "\n";
    for (int i = 1; i < argc; ++i) bericht << "arg=" << argv[i] << "\n";
    for (char** variable = environ; *variable; ++variable) bericht << "env=" << *variable << "\n";
    bericht << "ende\n";

    std::cout << bericht.str() << std::flush;
    if (const char* datei = Variable("MELV_BERICHT"))
        std::ofstream(datei, std::ios::app) << bericht.str();

    if (Variable("MELV_WARTE_" + name)) std::this_thread::sleep_for(std::chrono::minutes(1));
    const char* status = Variable("MELV_EXIT_" + name);
    return status ? std::atoi(status) : 0;
}
