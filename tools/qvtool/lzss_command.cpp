/*
 * Implements qvtool lzss. RunLzssCommand takes the action word, and ParseArguments reads the rest
 * into an input path, an output path and a level. Pack or Unpack then reads the whole input, runs
 * LzssCompress or LzssDecompress, writes the result through QSaveFile and prints the sizes before
 * and after. Each failure prints one line prefixed "qvtool lzss:" to standard error and picks an
 * exit status: 1 for arguments and file reading or writing, 2 for a stream that will not unpack, 3
 * for data the codec refuses to pack.
 */
#include "lzss_command.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <optional>

#include "files/lzss.h"

namespace qv {

namespace {

// Read and write failures share kExitUsage with argument errors, so status 1 covers both.
constexpr int kExitUsage = 1;
constexpr int kExitDamaged = 2;
constexpr int kExitRefused = 3;

// Prints the problem, then the usage line from kLzssCommandUsage, and returns 1 for the caller to
// pass on.
int UsageError(const QString& problem) {
    std::fprintf(stderr, "qvtool lzss: %s\nusage: qvtool lzss %s\n", qPrintable(problem), kLzssCommandUsage);
    return kExitUsage;
}

std::optional<QByteArray> ReadWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "qvtool lzss: cannot read %s: %s\n", qPrintable(path),
                     qPrintable(file.errorString()));
        return std::nullopt;
    }
    // readAll itself signals no failure, so the device error is checked afterwards; without this
    // check a partial read would be passed on as the whole file.
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        std::fprintf(stderr, "qvtool lzss: cannot read %s: %s\n", qPrintable(path),
                     qPrintable(file.errorString()));
        return std::nullopt;
    }
    return bytes;
}

// QSaveFile writes beside the target and renames on commit, so a failed or interrupted write
// leaves whatever was there before.
bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // A short write is caught by comparing the count with the size, and the short-circuit means
    // commit runs only after a full write, so no partial output is renamed into place.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "qvtool lzss: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(file.errorString()));
        return false;
    }
    return true;
}

// level starts at kLzssFileLevel and changes only with --level; files collects every non-option
// word in order, input first.
struct Arguments {
    int level = kLzssFileLevel;
    QStringList files;
};

// Parses "[--level N] IN OUT"; --level is accepted only for packing.
std::optional<Arguments> ParseArguments(const QStringList& arguments, bool levelAllowed, QString& problem) {
    Arguments parsed;
    for (qsizetype k = 0; k < arguments.size(); ++k) {
        const QString& argument = arguments[k];
        if (levelAllowed && argument == QLatin1String("--level")) {
            bool isNumber = false;
            // A missing value, as in "pack IN OUT --level", leaves isNumber false and is refused,
            // and so is a value like "x". The number's range is not checked here.
            parsed.level = k + 1 < arguments.size() ? arguments[k + 1].toInt(&isNumber) : 0;
            if (!isNumber) {
                problem = QStringLiteral("--level needs a whole number");
                return std::nullopt;
            }
            ++k;
        } else if (argument.startsWith(QLatin1String("--"))) {
            problem = QStringLiteral("unknown option %1").arg(argument);
            return std::nullopt;
        } else {
            parsed.files.append(argument);
        }
    }
    // Exactly two paths are needed: "unpack a" and "unpack a b c" both fail here.
    if (parsed.files.size() != 2) {
        problem = QStringLiteral("expected an input and an output file");
        return std::nullopt;
    }
    return parsed;
}

int Pack(const Arguments& arguments) {
    const QString& inputPath = arguments.files[0];
    const QString& outputPath = arguments.files[1];
    const std::optional<QByteArray> data = ReadWholeFile(inputPath);
    if (!data) {
        return kExitUsage;
    }
    const LzssCompressResult result = LzssCompress(*data, arguments.level);
    // A refusal returns before the write, so no output file is created or replaced.
    if (!result.ok()) {
        std::fprintf(stderr, "qvtool lzss: %s not packed: %s\n", qPrintable(inputPath),
                     qPrintable(LzssRefusalText(result.refusal)));
        return kExitRefused;
    }
    if (!WriteWholeFile(outputPath, result.stream)) {
        return kExitUsage;
    }
    // For example, a 10000-byte file packed to 3100 bytes prints "OUT: 10000 -> 3100 bytes". Sizes
    // are cast to long long to match %lld.
    std::printf("%s: %lld -> %lld bytes\n", qPrintable(outputPath), static_cast<long long>(data->size()),
                static_cast<long long>(result.stream.size()));
    return 0;
}

int Unpack(const Arguments& arguments) {
    const QString& inputPath = arguments.files[0];
    const QString& outputPath = arguments.files[1];
    const std::optional<QByteArray> stream = ReadWholeFile(inputPath);
    if (!stream) {
        return kExitUsage;
    }
    const LzssDecompressResult result = LzssDecompress(*stream);
    if (!result.ok()) {
        std::fprintf(stderr, "qvtool lzss: %s is damaged: %s\n", qPrintable(inputPath),
                     qPrintable(result.error));
        return kExitDamaged;
    }
    if (!WriteWholeFile(outputPath, result.data)) {
        return kExitUsage;
    }
    // Unpack prints the packed size first, so the numbers read input size, then output size, as in
    // Pack.
    std::printf("%s: %lld -> %lld bytes\n", qPrintable(outputPath), static_cast<long long>(stream->size()),
                static_cast<long long>(result.data.size()));
    return 0;
}

}  // namespace

int RunLzssCommand(const QStringList& arguments) {
    if (arguments.isEmpty()) {
        return UsageError(QStringLiteral("missing pack or unpack"));
    }
    const QString& action = arguments.first();
    const bool packing = action == QLatin1String("pack");
    if (!packing && action != QLatin1String("unpack")) {
        return UsageError(QStringLiteral("unknown action %1").arg(action));
    }
    QString problem;
    // The action word is dropped before parsing, and packing tells the parser whether --level is
    // allowed.
    const std::optional<Arguments> parsed = ParseArguments(arguments.mid(1), packing, problem);
    if (!parsed) {
        return UsageError(problem);
    }
    return packing ? Pack(*parsed) : Unpack(*parsed);
}

}  // namespace qv
