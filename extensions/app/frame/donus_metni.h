// The buffer a text returned by an export lives in: one per library and thread, valid until the
// next call into the same plug-in returns a text (hosts copy it at once).
#pragma once

class QString;

namespace appframe {

// Keeps `metin` as UTF-8 and answers the zero-terminated text.
const char* donusMetni(const QString& metin);

} // namespace appframe
