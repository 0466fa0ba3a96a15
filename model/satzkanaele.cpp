/*
 * Picks the movement's own channel settings, the piece's, or null for the profile's.
 */
#include "model/satzkanaele.h"

const KANAL_EINST* SatzKanaele(const STUECK& stueck, const SATZ& satz) {
    if (!satz.stueckKanaele) return &satz.kanaele;
    return stueck.standardKanaele ? nullptr : &stueck.kanaele;
}
