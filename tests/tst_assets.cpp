// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The committed bitmaps and icons are what the programs in tools/ make: each program, run
// into an empty folder, writes exactly the files of its folder in resources/, byte for byte.
class tst_Assets : public QObject
{
    Q_OBJECT

private slots:
    void toolMakesTheCommittedFiles_data();
    void toolMakesTheCommittedFiles();
    void iconComesInEverySize_data();
    void iconComesInEverySize();
};

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where two files first differ, for the failure message.
qsizetype firstDifference(const QByteArray &a, const QByteArray &b)
{
    const qsizetype common = qMin(a.size(), b.size());
    qsizetype i = 0;
    while (i < common && a.at(i) == b.at(i))
        ++i;
    return i;
}

} // namespace

void tst_Assets::toolMakesTheCommittedFiles_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("committed");

    QTest::newRow("icons") << QStringLiteral(BITRAVA_ICONMAKER)
                           << QStringLiteral(BITRAVA_SOURCE_DIR "/resources/icons");
    QTest::newRow("rocker bitmaps") << QStringLiteral(BITRAVA_ROCKERBITMAPS)
                                    << QStringLiteral(BITRAVA_SOURCE_DIR "/resources/bitmaps");
}

void tst_Assets::toolMakesTheCommittedFiles()
{
    QFETCH(QString, tool);
    QFETCH(QString, committed);

    QTemporaryDir made;
    QVERIFY(made.isValid());
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(tool, {made.path()});
    QVERIFY2(process.waitForFinished(-1), qPrintable(process.errorString()));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);

    const QStringList files = QDir(committed).entryList(QDir::Files, QDir::Name);
    QVERIFY(!files.isEmpty());
    // As one text, so that a failure names the files.
    QCOMPARE(QDir(made.path()).entryList(QDir::Files, QDir::Name).join(QLatin1Char(' ')),
             files.join(QLatin1Char(' ')));
    for (const QString &name : files) {
        const QByteArray madeBytes = contents(made.filePath(name));
        const QByteArray committedBytes = contents(committed + QLatin1Char('/') + name);
        if (madeBytes != committedBytes) {
            QFAIL(qPrintable(QStringLiteral("%1: made %2 bytes, committed %3, first "
                                            "difference at byte %4")
                                 .arg(name)
                                 .arg(madeBytes.size())
                                 .arg(committedBytes.size())
                                 .arg(firstDifference(madeBytes, committedBytes))));
        }
    }
}

// The desktop's icon theme gets the icon in each of these sizes, and the program carries the
// same picture as its window icon in the sizes a task bar or window list asks for.
void tst_Assets::iconComesInEverySize_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("windowIcon");

    QTest::newRow("16") << 16 << QStringLiteral("MAINICON-16.bmp");
    QTest::newRow("22") << 22 << QStringLiteral("MAINICON-22.bmp");
    QTest::newRow("24") << 24 << QStringLiteral("MAINICON-24.bmp");
    QTest::newRow("32, the program icon") << 32 << QStringLiteral("MAINICON.bmp");
    QTest::newRow("48") << 48 << QStringLiteral("MAINICON-48.bmp");
    QTest::newRow("64") << 64 << QStringLiteral("MAINICON-64.bmp");
    QTest::newRow("128, only for the theme") << 128 << QString();
    QTest::newRow("256, only for the theme") << 256 << QString();
}

void tst_Assets::iconComesInEverySize()
{
    QFETCH(int, side);
    QFETCH(QString, windowIcon);

    const QString folder = QStringLiteral(BITRAVA_SOURCE_DIR "/resources/icons/");
    const QImage themeIcon = QImage(folder + QStringLiteral("bitrava-%1.png").arg(side))
                                 .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(themeIcon.size(), QSize(side, side));
    // Drawn on a plate with round corners, at every size.
    QCOMPARE(qAlpha(themeIcon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(themeIcon.pixel(side / 2, side / 2)), 255);
    if (windowIcon.isEmpty()) {
        QVERIFY(!QFile::exists(folder + QStringLiteral("MAINICON-%1.bmp").arg(side)));
        return;
    }
    const QImage carried(folder + windowIcon, "bmp");
    QCOMPARE(carried.convertToFormat(QImage::Format_ARGB32), themeIcon);
}

QTEST_GUILESS_MAIN(tst_Assets)

#include "tst_assets.moc"
