// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QXmlStreamReader>

// The pictures that the software centres show are the ones in docs/screenshots, all of
// them, each large enough for the centres to take it.
class tst_Metainfo : public QObject
{
    Q_OBJECT

private slots:
    void everyScreenshotIsListed();
    void screenshotIsLargeEnough_data();
    void screenshotIsLargeEnough();
};

namespace {

const QString screenshotFolder = QStringLiteral(BITRAVA_SOURCE_DIR "/docs/screenshots");

// The file names of the screenshots the AppStream data lists, in its order.
QStringList listedScreenshots()
{
    QFile file(QStringLiteral(BITRAVA_SOURCE_DIR "/packaging/de.orvane.bitrava.metainfo.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"image")
            names << xml.readElementText().section(QLatin1Char('/'), -1);
    }
    return xml.hasError() ? QStringList{xml.errorString()} : names;
}

} // namespace

void tst_Metainfo::everyScreenshotIsListed()
{
    QStringList listed = listedScreenshots();
    listed.sort();
    const QStringList inFolder =
        QDir(screenshotFolder).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    QVERIFY(!inFolder.isEmpty());
    QCOMPARE(listed, inFolder);
}

void tst_Metainfo::screenshotIsLargeEnough_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : listedScreenshots())
        QTest::newRow(qPrintable(name)) << name;
}

void tst_Metainfo::screenshotIsLargeEnough()
{
    QFETCH(QString, name);
    const QImage picture(screenshotFolder + QLatin1Char('/') + name);
    QVERIFY2(!picture.isNull(), qPrintable(name));
    QVERIFY2(
        picture.width() >= 624 && picture.height() >= 351,
        qPrintable(
            QStringLiteral("%1 is %2 x %3").arg(name).arg(picture.width()).arg(picture.height())));
}

QTEST_GUILESS_MAIN(tst_Metainfo)

#include "tst_metainfo.moc"
