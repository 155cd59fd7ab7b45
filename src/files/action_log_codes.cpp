/*
 * Maps an action code to the message-catalogue line that names it. A code inside one of the ranges
 * is shifted by that range's offset, a few single codes are matched case by case, and any other
 * code gives 0.
 */
#include "files/action_log_codes.h"

namespace qv {

int ActionLogMessageLine(int code) {
    // Ranges of codes named by consecutive catalogue lines, then the codes named one by one.
    struct Range {
        int first;
        int last;
        int offset;  // line = code + offset
    };
    static constexpr Range kRanges[] = {
        {1, 52, 540},   {53, 55, 917},  {56, 64, 905},  {68, 70, 983},
        {73, 76, 1058}, {77, 82, 1088}, {83, 84, 1091}, {101, 105, 1205},
    };
    // The ranges do not overlap each other or the switch cases, so the first match is the only
    // one.
    for (const Range& range : kRanges) {
        if (code >= range.first && code <= range.last) {
            return code + range.offset;
        }
    }
    switch (code) {
        case 65:
            return 130;
        case 66:
            return 1135;
        case 67:
            return 1027;
        case 71:
            return 1059;
        case 72:
            return 1109;
        case 85:
            return 1182;
        case 86:
            return 1190;
        case 87:
            return 1209;
        case 88:
            return 1221;
        case 89:
            return 1239;
        case 90:
            return 1240;
        case 92:
            return 1061;
        case 93:
            return 1261;
        case 94:
            return 1262;
        case 95:
            return 1265;
        case 96:
            return 1268;
        case 97:
            return 1273;
        case 98:
            return 1274;
        case 99:
            return 1275;
        case 100:
        // Codes 100 and 116 share a catalogue line.
        case 116:
            return 1283;
        case 112:
            return 1463;
        case 113:
            return 1395;
        case 114:
            return 1415;
        case 115:
            return 1377;
        case 118:
            return 1416;
        case 119:
            return 1422;
        case 120:
            return 1439;
        case 121:
            return 1440;
        // Codes 91, 106 to 111, 117, and any code below 1 or above 121 get no name.
        default:
            return 0;
    }
}

}  // namespace qv
