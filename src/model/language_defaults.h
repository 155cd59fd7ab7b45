#pragma once

// Settings whose built-in value is a text of the catalogue: the words before the table number
// above an order and the closing line of the guest's check. A terminal that never changed them
// gets them in the new language when its language changes; a text the person wrote stays.

namespace qv {

class MessageCatalogue;
struct Settings;

// Replaces each such setting that still holds the text of `before` with the text of `after`
// (when it fits the setting). True when a setting changed.
bool FollowLanguageDefaults(Settings& settings, const MessageCatalogue& before,
                            const MessageCatalogue& after);

}  // namespace qv
