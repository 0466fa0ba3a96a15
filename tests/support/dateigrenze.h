#pragma once

#include <csignal>

#include <sys/resource.h>

// While it lives, no file of this process may grow past `bytes`: a write beyond fails as on a
// full disk (the signal the limit sends is ignored). The old limit comes back afterwards.
class DATEIGRENZE {
public:
    explicit DATEIGRENZE(rlim_t bytes) : signal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &alt);
        rlimit klein = alt;
        klein.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &klein);
    }
    ~DATEIGRENZE() {
        setrlimit(RLIMIT_FSIZE, &alt);
        std::signal(SIGXFSZ, signal);
    }
    DATEIGRENZE(const DATEIGRENZE&) = delete;
    DATEIGRENZE& operator=(const DATEIGRENZE&) = delete;

private:
    rlimit alt{};
    void (*signal)(int);
};
