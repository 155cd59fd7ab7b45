/* A stand-in RFID reader library: every request in mode 0 reads the same card. */
#include <string.h>

__attribute__((visibility("default"))) int UL_Request(unsigned char mode, unsigned char* buffer) {
    static const unsigned char card[7] = {0x04, 0xA2, 0x3B, 0x1C, 0x5D, 0x80, 0x7F};
    if (mode != 0) {
        return 1;
    }
    memcpy(buffer, card, sizeof card);
    return 0;
}
