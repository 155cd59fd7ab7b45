#pragma once

// Golden files of rendered reports: the text as pdftotext reads the PDF back and the picture of the
// first page, compared within a small tolerance. With QV_UPDATE_GOLDEN=1 set, the files are written
// instead of compared.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "report/rendered_report.h"

namespace qv::test {

// The non-empty lines of pdftotext's output without their trailing blanks.
inline QStringList TextLines(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        QString trimmed = line;
        while (trimmed.endsWith(u' ')) {
            trimmed.chop(1);
        }
        if (!trimmed.isEmpty() && trimmed != QStringLiteral("\f")) {
            lines << trimmed;
        }
    }
    return lines;
}

// The first page at one image pixel per layout pixel, on white paper.
inline QImage ReportPicture(const RenderedReport& report) {
    const QSizeF size = report.PageSizeMm();
    QImage image(qCeil(MmToLayoutPx(size.width())), qCeil(MmToLayoutPx(size.height())), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    report.PaintPage(painter, 0);
    return image;
}

// The share of pixels of which some colour channel differs by more than a quarter of its range, so
// that a change of anti-aliasing alone does not count.
inline double ShareOfDifferentPixels(const QImage& a, const QImage& b) {
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    qint64 different = 0;
    for (int y = 0; y < left.height(); ++y) {
        const auto* l = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* r = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x) {
            const int channel =
                std::max({std::abs(qRed(l[x]) - qRed(r[x])), std::abs(qGreen(l[x]) - qGreen(r[x])),
                          std::abs(qBlue(l[x]) - qBlue(r[x]))});
            if (channel > 64) {
                ++different;
            }
        }
    }
    return static_cast<double>(different) / (static_cast<double>(left.width()) * left.height());
}

// One pixel in a thousand: a lost bold line or a wider column changes a few in a thousand.
inline constexpr double kMostDifferentShare = 0.001;

// Compares the report's PDF text (`pdfText`) and first page with `<folder>/<name>.txt` and
// `<folder>/<name>.png`, or writes them there when QV_UPDATE_GOLDEN is set.
inline void ExpectGoldenReport(const RenderedReport& rendered, const QString& pdfText, const QString& folder,
                               const QString& name) {
    const QDir goldenFolder(folder);
    QFile goldenText(goldenFolder.filePath(name + QStringLiteral(".txt")));
    const QString goldenPicture = goldenFolder.filePath(name + QStringLiteral(".png"));
    const QImage picture = ReportPicture(rendered);
    if (qEnvironmentVariableIsSet("QV_UPDATE_GOLDEN")) {
        ASSERT_TRUE(goldenFolder.exists() || QDir().mkpath(folder)) << folder.toStdString();
        ASSERT_TRUE(goldenText.open(QIODevice::WriteOnly | QIODevice::Truncate));
        goldenText.write(TextLines(pdfText).join(u'\n').toUtf8() + '\n');
        ASSERT_TRUE(picture.convertToFormat(QImage::Format_Grayscale8).save(goldenPicture, "PNG"));
        return;
    }

    ASSERT_TRUE(goldenText.open(QIODevice::ReadOnly)) << goldenText.fileName().toStdString();
    EXPECT_EQ(TextLines(pdfText), TextLines(QString::fromUtf8(goldenText.readAll())))
        << pdfText.toStdString();

    const QImage expected(goldenPicture);
    ASSERT_FALSE(expected.isNull()) << goldenPicture.toStdString();
    const QString actualPicture = QDir::temp().filePath(name + QStringLiteral(".actual.png"));
    ASSERT_EQ(picture.size(), expected.size())
        << "the page is drawn " << picture.width() << " x " << picture.height() << " px, the golden one "
        << expected.width() << " x " << expected.height() << " px; this drawing: "
        << (picture.save(actualPicture) ? actualPicture.toStdString() : std::string("not saved"));
    const double share = ShareOfDifferentPixels(picture, expected);
    EXPECT_LT(share, kMostDifferentShare)
        << share * 100 << " % of the pixels differ from " << goldenPicture.toStdString() << "; this drawing: "
        << (picture.save(actualPicture) ? actualPicture.toStdString() : std::string("not saved"));
}

}  // namespace qv::test
