/*
 * Writes dump output: JSON documents indented to standard output, and problem lines prefixed
 * "qvtool dump:" to standard error.
 */
#include "dump_support.h"

#include <cstdio>

namespace qv {

void PrintJson(const QJsonDocument& document) {
    const QByteArray json = document.toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
}

void PrintDumpProblem(const QString& text) {
    std::fprintf(stderr, "qvtool dump: %s\n", qPrintable(text));
}

}  // namespace qv
