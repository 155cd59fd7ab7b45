#pragma once

// Reading back the first sheet of an .xlsx workbook in tests: each cell's text with the style it is
// shown in, the merged ranges, column widths, row heights and page margins, straight from the XML
// parts of the file, so that a test checks what any spreadsheet program would open.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <map>
#include <vector>

namespace qv::test {

struct XlsxCell {
    QString text;         // a number as the file writes it ("12", "-3.5")
    bool number = false;  // stored as a number rather than as a text
    bool bold = false;
    double size = 0;
    QString fontName;
    QString horizontal;  // "left", "center", "right", or empty for the general alignment
    QString vertical;    // "center", "top", or empty for the bottom
    bool wrap = false;
    int numberFormat = 0;  // 49 is the text format "@"
    QString border;        // the line style when all four sides have the same one ("hair"), else empty
};

struct XlsxSheet {
    QString problem;  // why the workbook could not be read; empty when it was
    QString name;
    std::map<QString, XlsxCell> cells;   // by cell name, "A1"
    QStringList merges;                  // "A1:D1", in the order of the file
    std::map<int, double> columnWidths;  // by column from 1, in characters as the writer was given them
    std::map<int, double> rowHeights;    // by row from 1, in points
    std::map<QString, double> margins;   // "left", "right", "top", "bottom", in points
    int formatCount = 0;                 // the cell formats the workbook holds, its default one included
};

// One part of the zip archive; empty when the archive has no such part. The archive is opened by the
// unzip program rather than by QuaZip in this process: QuaZip carries its own copy of the zip
// functions under the same names as the system's, and in a process that also holds libxlsxwriter
// one copy takes the place of the other and the writer crashes.
inline QByteArray XlsxPart(const QString& path, const QString& part) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, part});
    unzip.waitForFinished(30000);
    return unzip.exitStatus() == QProcess::NormalExit && unzip.exitCode() == 0 ? unzip.readAllStandardOutput()
                                                                               : QByteArray();
}

namespace xlsx_detail {

struct Font {
    bool bold = false;
    double size = 0;
    QString name;
};

struct Format {
    int font = 0;
    int border = 0;
    int numberFormat = 0;
    QString horizontal;
    QString vertical;
    bool wrap = false;
};

inline QString Attribute(const QXmlStreamReader& xml, const char* name) {
    return xml.attributes().value(QLatin1String(name)).toString();
}

// A text with the characters XML cannot carry written back: the file writes them as "_x0007_".
inline QString UnescapedText(QString text) {
    static const QRegularExpression escaped(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QRegularExpressionMatch match;
    for (qsizetype from = 0; (match = escaped.match(text, from)).hasMatch();) {
        const QChar character(static_cast<char16_t>(match.captured(1).toUShort(nullptr, 16)));
        text.replace(match.capturedStart(), match.capturedLength(), character);
        from = match.capturedStart() + 1;
    }
    return text;
}

inline QStringList SharedStrings(const QByteArray& part) {
    QStringList strings;
    QXmlStreamReader xml(part);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"si") {
            strings.append(QString());
        } else if (xml.name() == u"t" && !strings.isEmpty()) {
            strings.last() += UnescapedText(xml.readElementText());
        }
    }
    return strings;
}

struct Styles {
    std::vector<Font> fonts;
    std::vector<QString> borders;
    std::vector<Format> formats;
};

inline Styles ReadStyles(const QByteArray& part) {
    Styles styles;
    QXmlStreamReader xml(part);
    QString section;
    QStringList sides;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == u"border") {
                const bool same = sides.size() == 4 && sides.count(sides.first()) == 4;
                styles.borders.push_back(same ? sides.first() : QString());
            }
            continue;
        }
        const auto name = xml.name();
        if (name == u"fonts" || name == u"borders" || name == u"cellXfs" || name == u"cellStyleXfs") {
            section = name.toString();
        } else if (section == u"fonts" && name == u"font") {
            styles.fonts.emplace_back();
        } else if (section == u"fonts" && name == u"b") {
            styles.fonts.back().bold = true;
        } else if (section == u"fonts" && name == u"sz") {
            styles.fonts.back().size = Attribute(xml, "val").toDouble();
        } else if (section == u"fonts" && name == u"name") {
            styles.fonts.back().name = Attribute(xml, "val");
        } else if (section == u"borders" && name == u"border") {
            sides.clear();
        } else if (section == u"borders" &&
                   (name == u"left" || name == u"right" || name == u"top" || name == u"bottom")) {
            sides.append(Attribute(xml, "style"));
        } else if (section == u"cellXfs" && name == u"xf") {
            styles.formats.push_back({Attribute(xml, "fontId").toInt(),
                                      Attribute(xml, "borderId").toInt(),
                                      Attribute(xml, "numFmtId").toInt(),
                                      {},
                                      {},
                                      false});
        } else if (section == u"cellXfs" && name == u"alignment") {
            styles.formats.back().horizontal = Attribute(xml, "horizontal");
            styles.formats.back().vertical = Attribute(xml, "vertical");
            styles.formats.back().wrap = Attribute(xml, "wrapText") == u"1";
        }
    }
    return styles;
}

inline XlsxCell StyledCell(const Styles& styles, int index) {
    XlsxCell cell;
    if (index < 0 || index >= static_cast<int>(styles.formats.size())) {
        return cell;
    }
    const Format& format = styles.formats[index];
    if (format.font >= 0 && format.font < static_cast<int>(styles.fonts.size())) {
        cell.bold = styles.fonts[format.font].bold;
        cell.size = styles.fonts[format.font].size;
        cell.fontName = styles.fonts[format.font].name;
    }
    if (format.border >= 0 && format.border < static_cast<int>(styles.borders.size())) {
        cell.border = styles.borders[format.border];
    }
    cell.horizontal = format.horizontal;
    cell.vertical = format.vertical;
    cell.wrap = format.wrap;
    cell.numberFormat = format.numberFormat;
    return cell;
}

// The width the writer was given, from the width the file stores: the file adds the padding of a
// column (5 pixels of a 7-pixel digit) and rounds to 1/256.
inline double CharactersOfWidth(double stored) {
    return (stored * 7 - 5) / 7;
}

}  // namespace xlsx_detail

// The workbook's first sheet; `problem` says what went wrong when the file is not a workbook.
inline XlsxSheet ReadXlsx(const QString& path) {
    using namespace xlsx_detail;
    XlsxSheet sheet;
    const QByteArray sheetPart = XlsxPart(path, QStringLiteral("xl/worksheets/sheet1.xml"));
    if (sheetPart.isEmpty()) {
        sheet.problem = QStringLiteral("%1 holds no first sheet").arg(path);
        return sheet;
    }
    const QStringList strings = SharedStrings(XlsxPart(path, QStringLiteral("xl/sharedStrings.xml")));
    const Styles styles = ReadStyles(XlsxPart(path, QStringLiteral("xl/styles.xml")));
    sheet.formatCount = static_cast<int>(styles.formats.size());

    QXmlStreamReader workbook(XlsxPart(path, QStringLiteral("xl/workbook.xml")));
    while (!workbook.atEnd() && sheet.name.isEmpty()) {
        if (workbook.readNext() == QXmlStreamReader::StartElement && workbook.name() == u"sheet") {
            sheet.name = Attribute(workbook, "name");
        }
    }

    QXmlStreamReader xml(sheetPart);
    QString cellName;
    QString cellType;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto name = xml.name();
        if (name == u"col") {
            const double width = CharactersOfWidth(Attribute(xml, "width").toDouble());
            for (int column = Attribute(xml, "min").toInt(); column <= Attribute(xml, "max").toInt();
                 ++column) {
                sheet.columnWidths[column] = width;
            }
        } else if (name == u"row" && !Attribute(xml, "ht").isEmpty()) {
            sheet.rowHeights[Attribute(xml, "r").toInt()] = Attribute(xml, "ht").toDouble();
        } else if (name == u"c") {
            cellName = Attribute(xml, "r");
            cellType = Attribute(xml, "t");
            sheet.cells[cellName] = StyledCell(styles, Attribute(xml, "s").toInt());
        } else if (name == u"v") {
            XlsxCell& cell = sheet.cells[cellName];
            const QString value = xml.readElementText();
            cell.number = cellType.isEmpty() || cellType == u"n";
            cell.text = cellType == u"s" ? strings.value(value.toInt()) : value;
        } else if (name == u"mergeCell") {
            sheet.merges.append(Attribute(xml, "ref"));
        } else if (name == u"pageMargins") {
            for (const char* side : {"left", "right", "top", "bottom"}) {
                sheet.margins[QLatin1String(side)] = Attribute(xml, side).toDouble() * 72;
            }
        }
    }
    if (xml.hasError()) {
        sheet.problem = QStringLiteral("%1: %2").arg(path, xml.errorString());
    }
    return sheet;
}

}  // namespace qv::test
