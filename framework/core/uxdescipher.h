#pragma once

#include "framework_export.h"

#include <QtGlobal>

// Single DES (FIPS 46) in ECB mode over whole 8-byte blocks, in place. The
// key is the first 8 bytes of the given key string; the low bit of each
// byte is the parity bit and does not count. The schedule is rebuilt at
// every call, so one object can serve any key.
class FRAMEWORK_EXPORT UxDesCipher final
{
public:
    // False, touching nothing, when data is null or nBlocks < 1.
    bool encrypt(const char* key, void* data, int nBlocks);
    bool decrypt(const char* key, void* data, int nBlocks);

private:
    bool run(const char* key, void* data, int nBlocks, bool bDecipher);
    void buildSchedule(const char* key, bool bDecipher);
    quint64 cipherBlock(quint64 block) const;

    // Two words per round: the upper and lower 24 bits of the 48-bit key.
    quint32 m_keySchedule[32] = {};
};
