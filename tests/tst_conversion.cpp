// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "converter/core/bitconversion.h"
#include "converter/core/lenientinteger.h"

#include <QTest>

// Checks the converter's arithmetic and texts without any window: bytes to bit strings and back,
// typed text to a number, and the texts that show the result. Most tests are pairs, where the
// _data function fills a table and the function of the same name runs once for each row.
// ReadLenientInteger is tested for what can be read as a 32-bit number at all, ReadDecimalText for
// what then becomes of it in the range 0 to 255. No state is shared between the tests, so their
// order does not matter.
class tst_Conversion : public QObject
{
    Q_OBJECT
private slots:
    void byteToBinGivesEightCharactersMostSignificantFirst_data();
    void byteToBinGivesEightCharactersMostSignificantFirst();
    void binToByteInvertsByteToBinForEveryValue();
    void binToByteReadsShortAndLongStrings_data();
    void binToByteReadsShortAndLongStrings();
    void decimalText_data();
    void decimalText();
    void lenientIntegerLimits_data();
    void lenientIntegerLimits();
    void breakdownText_data();
    void breakdownText();
    void dualLabelText();
};

void tst_Conversion::byteToBinGivesEightCharactersMostSignificantFirst_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("bits");
    QTest::newRow("zero") << 0 << "00000000";
    QTest::newRow("one") << 1 << "00000001";
    // 41 is 32 + 8 + 1. The pattern is not symmetrical, so a reversed order would show as
    // 10010100.
    QTest::newRow("41") << 41 << "00101001";
    QTest::newRow("128") << 128 << "10000000";
    QTest::newRow("170") << 170 << "10101010";
    QTest::newRow("255") << 255 << "11111111";
}

void tst_Conversion::byteToBinGivesEightCharactersMostSignificantFirst()
{
    QFETCH(int, value);
    QFETCH(QString, bits);
    QCOMPARE(ByteToBin(static_cast<std::uint8_t>(value)), bits);
}

void tst_Conversion::binToByteInvertsByteToBinForEveryValue()
{
    // The counter is an int because an 8-bit one would wrap from 255 to 0 and the loop would not
    // end.
    for (int value = 0; value <= 255; ++value) {
        const QString bits = ByteToBin(static_cast<std::uint8_t>(value));
        QCOMPARE(bits.size(), 8);
        QCOMPARE(int(BinToByte(bits)), value);
    }
}

void tst_Conversion::binToByteReadsShortAndLongStrings_data()
{
    QTest::addColumn<QString>("bits");
    QTest::addColumn<int>("value");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("single one") << "1" << 1;
    // Short strings are read from the right, so the last character is worth 1: 4 + 2 = 6.
    QTest::newRow("three bits") << "110" << 6;
    // The nine digits make 256 + 1 = 257, of which the low eight bits leave 1.
    QTest::newRow("ninth bit falls outside 8 bits") << "100000001" << 1;
    // 511 without its ninth bit is 255.
    QTest::newRow("nine ones") << "111111111" << 255;
}

void tst_Conversion::binToByteReadsShortAndLongStrings()
{
    QFETCH(QString, bits);
    QFETCH(int, value);
    QCOMPARE(int(BinToByte(bits)), value);
}

void tst_Conversion::decimalText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    // Tells apart two cases that both give 0: a number outside 0 to 255 sets the flag, text that
    // is no number leaves it false.
    QTest::addColumn<bool>("replaced");

    QTest::newRow("plain 255") << "255" << 255 << false;
    QTest::newRow("256 out of range") << "256" << 0 << true;
    QTest::newRow("minus one out of range") << "-1" << 0 << true;
    QTest::newRow("letters unreadable") << "abc" << 0 << false;
    QTest::newRow("leading blank") << " 12" << 12 << false;
    QTest::newRow("many leading blanks") << "    12" << 12 << false;
    // Blanks are skipped in front only; one behind the digits makes the text unreadable.
    QTest::newRow("trailing blank") << "12 " << 0 << false;
    QTest::newRow("leading tab") << "\t12" << 0 << false;
    // Only the ordinary space is skipped, not the tab or other white space.
    QTest::newRow("leading no-break space") << QString(QChar(0xA0)) + "12" << 0 << false;
    QTest::newRow("blank between sign and digits") << "- 1" << 0 << false;
    QTest::newRow("leading zeros") << "007" << 7 << false;
    QTest::newRow("zero then digits is decimal") << "010" << 10 << false;
    QTest::newRow("hex with dollar") << "$1F" << 31 << false;
    QTest::newRow("hex with x") << "x1F" << 31 << false;
    QTest::newRow("hex with capital X") << "X1f" << 31 << false;
    QTest::newRow("hex with 0x lower case digits") << "0x1f" << 31 << false;
    QTest::newRow("hex with 0X") << "0X1F" << 31 << false;
    QTest::newRow("hex FF") << "$FF" << 255 << false;
    // Hexadecimal 100 is 256, one past the range, so it is treated like the decimal 256.
    QTest::newRow("hex 100 out of range") << "$100" << 0 << true;
    QTest::newRow("hex after blanks") << "  $0A" << 10 << false;
    QTest::newRow("plus sign") << "+7" << 7 << false;
    QTest::newRow("minus zero") << "-0" << 0 << false;
    QTest::newRow("zero alone") << "0" << 0 << false;
    // A sign goes with decimal digits only; in front of a hexadecimal prefix it makes the text
    // unreadable.
    QTest::newRow("sign before dollar") << "+$10" << 0 << false;
    QTest::newRow("sign before 0x") << "-0x10" << 0 << false;
    QTest::newRow("lone dollar") << "$" << 0 << false;
    QTest::newRow("lone 0x") << "0x" << 0 << false;
    QTest::newRow("lone sign") << "+" << 0 << false;
    QTest::newRow("double sign") << "--5" << 0 << false;
    QTest::newRow("empty") << "" << 0 << false;
    QTest::newRow("blanks only") << "   " << 0 << false;
    QTest::newRow("hex prefix h suffix is not accepted") << "0FFh" << 0 << false;
    QTest::newRow("hex digits without prefix") << "1F" << 0 << false;
    QTest::newRow("Arabic-Indic digits") << QString(QChar(0x0661)) + QChar(0x0662) << 0 << false;
    QTest::newRow("full-width digits") << QString(QChar(0xFF11)) << 0 << false;
    QTest::newRow("decimal point") << "1.0" << 0 << false;
    QTest::newRow("exponent") << "1e2" << 0 << false;
    // The next four rows sit on both sides of the 32-bit limits. Inside them the number is
    // readable and merely out of range, so the flag is set; one step further it is unreadable and
    // the flag stays false.
    QTest::newRow("largest 32-bit readable but out of range") << "2147483647" << 0 << true;
    QTest::newRow("one past 32 bits unreadable") << "2147483648" << 0 << false;
    QTest::newRow("smallest 32-bit readable") << "-2147483648" << 0 << true;
    QTest::newRow("one below 32 bits unreadable") << "-2147483649" << 0 << false;
    QTest::newRow("long leading zeros stay decimal") << "000000000000000000042" << 42 << false;
    // Eight hexadecimal digits fill all 32 bits and are read as a signed number, here -1, which is
    // out of range.
    QTest::newRow("hex all ones is minus one") << "$FFFFFFFF" << 0 << true;
    QTest::newRow("hex nine digits unreadable") << "$100000000" << 0 << false;
    // Leading zeros do not count towards the eight digits that fit.
    QTest::newRow("hex zeros before eight digits") << "$000000FF" << 255 << false;
    QTest::newRow("hex many leading zeros") << "0x0000000000FF" << 255 << false;
}

void tst_Conversion::decimalText()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(bool, replaced);
    const TDecimalReading reading = ReadDecimalText(text);
    QCOMPARE(reading.value, value);
    QCOMPARE(reading.replaceByZero, replaced);
}

void tst_Conversion::lenientIntegerLimits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<qint64>("value");
    QTest::newRow("max") << "2147483647" << true << qint64(2147483647);
    QTest::newRow("min") << "-2147483648" << true << qint64(-2147483648LL);
    QTest::newRow("plus max") << "+2147483647" << true << qint64(2147483647);
    // The value of an unreadable row is a filler; the test does not compare it.
    QTest::newRow("above max") << "2147483648" << false << qint64(0);
    QTest::newRow("far above max") << "99999999999999999999" << false << qint64(0);
    // The top bit alone is the sign bit, which gives the smallest 32-bit number.
    QTest::newRow("hex sign bit") << "$80000000" << true << qint64(-2147483648LL);
    QTest::newRow("hex max positive") << "0x7FFFFFFF" << true << qint64(2147483647);
    QTest::newRow("hex all ones") << "xffffffff" << true << qint64(-1);
}

void tst_Conversion::lenientIntegerLimits()
{
    QFETCH(QString, text);
    QFETCH(bool, readable);
    QFETCH(qint64, value);
    const std::optional<std::int32_t> number = ReadLenientInteger(text);
    QCOMPARE(number.has_value(), readable);
    // An empty optional must not be dereferenced, so the value is compared only where one is
    // expected.
    if (readable)
        QCOMPARE(qint64(*number), value);
}

void tst_Conversion::breakdownText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    // With no bit on, the word "Addition:" is left out as well.
    QTest::newRow("nothing on") << 0 << "";
    QTest::newRow("128 alone") << 128 << "Addition: 128";
    QTest::newRow("1 alone") << 1 << "Addition: 1";
    QTest::newRow("41") << 41 << "Addition: 32 + 8 + 1";
    QTest::newRow("170") << 170 << "Addition: 128 + 32 + 8 + 2";
    QTest::newRow("all eight") << 255 << "Addition: 128 + 64 + 32 + 16 + 8 + 4 + 2 + 1";
}

void tst_Conversion::breakdownText()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    TBitStates on{};
    // Places count from 1 to 8 while the array counts from 0. The states are built with PlaceValue
    // itself, so the test follows its order of places.
    for (int p = 1; p <= 8; ++p)
        on[p - 1] = (value & PlaceValue(p)) != 0;
    QCOMPARE(BreakdownText(on), text);
}

void tst_Conversion::dualLabelText()
{
    // The bit string is passed on whole, with its leading zeros.
    QCOMPARE(DualLabelText(ByteToBin(41)), QStringLiteral("Dual: 00101001"));
}

// No application object is made, so the functions tested here must work without one.
QTEST_APPLESS_MAIN(tst_Conversion)
#include "tst_conversion.moc"
