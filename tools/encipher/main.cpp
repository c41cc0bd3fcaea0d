// vt_encipher [--decipher] <key string> <input> <output>
//
// Enciphers a product text into the form the framework reads: single DES in
// ECB mode with the first 8 bytes of the key string, the text filled up with
// zero bytes to whole 8-byte blocks. --decipher turns such a file back into
// its text (for checking a shipped file).

#include <QByteArray>
#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <cstring>

#include "uxdescipher.h"

namespace {
// The framework deciphers at most this many bytes of a product file.
constexpr int kMaxCipherSize = 65536;
constexpr int kKeyLength = 24;

int fail(const char* message, const char* detail = "")
{
    std::fprintf(stderr, "vt_encipher: %s%s\n", message, detail);
    return 1;
}
} // namespace

int main(int argc, char** argv)
{
    int nArg = 1;
    bool bDecipher = false;
    if (nArg < argc && std::strcmp(argv[nArg], "--decipher") == 0) {
        bDecipher = true;
        ++nArg;
    }
    if (argc - nArg != 3)
        return fail("usage: vt_encipher [--decipher] <key string> <input> <output>");
    const char* key = argv[nArg];
    if (std::strlen(key) != kKeyLength)
        return fail("the key string must have 24 characters");

    QFile input(QFile::decodeName(argv[nArg + 1]));
    if (!input.open(QIODevice::ReadOnly))
        return fail("cannot read ", argv[nArg + 1]);
    QByteArray data = input.readAll();

    if (bDecipher) {
        if (data.size() % 8 != 0)
            return fail("the input is no whole number of 8-byte blocks");
    } else {
        // The reader ends the text at the first zero byte.
        if (data.contains('\0'))
            return fail("the input holds a zero byte: ", argv[nArg + 1]);
        data.append(QByteArray((8 - data.size() % 8) % 8, '\0'));
        if (data.size() > kMaxCipherSize)
            return fail("the enciphered text would exceed 65536 bytes: ", argv[nArg + 1]);
    }

    UxDesCipher cipher;
    const int nBlocks = data.size() / 8;
    if (nBlocks > 0) {
        const bool bDone = bDecipher ? cipher.decrypt(key, data.data(), nBlocks)
                                     : cipher.encrypt(key, data.data(), nBlocks);
        if (!bDone)
            return fail("cipher failed");
    }
    if (bDecipher) {
        const int nEnd = data.indexOf('\0');
        if (nEnd >= 0)
            data.truncate(nEnd);
    }

    QSaveFile output(QFile::decodeName(argv[nArg + 2]));
    if (!output.open(QIODevice::WriteOnly) || output.write(data) != data.size() || !output.commit())
        return fail("cannot write ", argv[nArg + 2]);
    return 0;
}
