/* A stand-in RFID reader library. A request in mode 0 reads the card named by the environment
   variable QV_FAKE_CARD (its bytes as hexadecimal digits, at most 7 bytes) or, while that variable
   is not set, one fixed card. QV_FAKE_CARD set to an empty text means no card lies on the reader. */
#include <stdlib.h>
#include <string.h>

static int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

__attribute__((visibility("default"))) int UL_Request(unsigned char mode, unsigned char* buffer) {
    static const unsigned char card[7] = {0x04, 0xA2, 0x3B, 0x1C, 0x5D, 0x80, 0x7F};
    if (mode != 0) {
        return 1;
    }
    const char* named = getenv("QV_FAKE_CARD");
    if (named == NULL) {
        memcpy(buffer, card, sizeof card);
        return 0;
    }
    size_t length = strlen(named);
    if (length == 0 || length % 2 != 0 || length > 2 * sizeof card) {
        return 1;
    }
    for (size_t i = 0; i < length / 2; ++i) {
        const int high = HexDigit(named[2 * i]);
        const int low = HexDigit(named[2 * i + 1]);
        if (high < 0 || low < 0) {
            return 1;
        }
        buffer[i] = (unsigned char)(high * 16 + low);
    }
    return 0;
}
