#pragma once

#include "tests/support/meldungs_rekorder.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <string>

// Every test gets a home of its own: a fresh per-user settings file that points to an empty
// profile folder, and a recorder for the messages shown.
class PROFIL_TEST : public ::testing::Test {
protected:
    PROFIL_TEST();
    ~PROFIL_TEST() override;

    std::string Heim() const { return heim.path().toStdString(); }
    std::string ProfilOrdner() const { return Heim() + "/melv"; }
    std::string ProfilDatei() const { return ProfilOrdner() + "/MELV.INI"; }

    QTemporaryDir heim;
    MELDUNGS_REKORDER meldungen;
};
