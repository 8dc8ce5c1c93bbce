// The device formats and coordinate conversions: each decoder's answers by key, the ignition and
// source rules of the "M" lines, and the fields that do not convert.
#include "gps_alici.h"
#include "gpskayit.h"

#include "frame/kayit_hatasi.h"

#include <QTest>

using Decoder = QString (*)(const QString&, const QString&);
// Makes the function pointer known to Qt's meta-type system, so that a data row can carry the
// decoder it is meant for.
Q_DECLARE_METATYPE(Decoder)

class TestGpsKayit : public QObject {
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<Decoder>("decoder");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("answer");
        // All four decoders take a line and a key and answer with text. The digits 0 to 3 match
        // the kinds that cihaz_turu gives for comma, VELT1, L2 and M2 lines; the last decoder also
        // serves M1 and M3.
        const Decoder c0 = gps::gps_coz0, c1 = gps::gps_coz1, c2 = gps::gps_coz2, c3 = gps::gps_coz3;
        const QString type1 = QStringLiteral("1,123@sim,151226,101500,752400000,795600000");
        // The unit field is "123@sim", and the answer stops before the @.
        QTest::newRow("comma unit") << c0 << type1 << "noktaid" << "123";
        QTest::newRow("comma date") << c0 << type1 << "tarih" << "151226";
        QTest::newRow("comma time") << c0 << type1 << "saat" << "101500";
        QTest::newRow("comma latitude") << c0 << type1 << "enlem" << "41000000";
        QTest::newRow("comma longitude") << c0 << type1 << "boylam" << "29000000";
        // A key the decoder does not know gives an empty answer and raises nothing, as long as the
        // line's type is a number.
        QTest::newRow("comma unknown key") << c0 << type1 << "hiz" << "";
        // Whole tenths of a degree come out whole, north and east as south and west.
        const QString tenths = QStringLiteral("1,9,d,t,752760000,792720000");
        QTest::newRow("comma 29.1 east") << c0 << tenths << "boylam" << "29100000";
        QTest::newRow("comma 40.2 north") << c0 << tenths << "enlem" << "40200000";
        // Values under 648000000, which is 180 * 3600000, lie west or south: 492480000 / 3600000 =
        // 136.8, less 180 is -43.2 degrees.
        const QString southWest = QStringLiteral("1,9,d,t,492480000,647640000");
        QTest::newRow("comma 43.2 west") << c0 << southWest << "boylam" << "-43200000";
        QTest::newRow("comma 0.1 south") << c0 << southWest << "enlem" << "-100000";
        // Ten units below zero are -10 / 3.6 = -2.78 millionths. The fraction is dropped, so the
        // answer is -2; rounding or flooring would give -3.
        QTest::newRow("comma towards zero") << c0 << QStringLiteral("1,9,d,t,647999990,648000000") << "boylam" << "-2";
        // Types 3 and 6 have four more fields in front of the coordinates than type 1 has.
        const QString type3 = QStringLiteral("3,9,d,t,x,x,x,x,752400000,795600000");
        QTest::newRow("type 3 latitude") << c0 << type3 << "enlem" << "41000000";
        QTest::newRow("type 6 longitude") << c0 << QString(type3).replace(0, 1, u'6') << "boylam" << "29000000";
        // A type 2 line answers with all its positions in one text, each followed by a bar.
        // Longitudes and latitudes come in the same order, so the nth of one belongs to the nth of
        // the other.
        const QString type2 = QStringLiteral("2,9,d,t,752400000,795600000,x,x,500,500,x,x,500,500,x,x,*,*");
        QTest::newRow("type 2 longitudes") << c0 << type2 << "boylam" << "29000000|29000138|29000277|";
        QTest::newRow("type 2 latitudes") << c0 << type2 << "enlem" << "41000000|41000138|41000277|";
        // The fields look just like type 1, but type 7 is not read for coordinates, and the empty
        // answer is what leads the receiver to refuse such a line.
        QTest::newRow("other type") << c0 << QStringLiteral("7,9,d,t,752400000,795600000") << "enlem" << "";
        QTest::newRow("VELT1 latitude") << c1 << QStringLiteral("VELT1,77,41.05,29.5") << "enlem" << "41050000";
        QTest::newRow("VELT1 short degrees") << c1 << QStringLiteral("VELT1,77,4.5,29.5") << "enlem" << "45000000";
        QTest::newRow("VELT1 longitude") << c1 << QStringLiteral("VELT1,77,41.05,29.5") << "boylam" << "29500000";
        // Bars separate the fields of an L2 line, which leaves the comma free to serve as a
        // decimal mark.
        QTest::newRow("L2 comma decimals") << c2 << QStringLiteral("L2|77|41,05|29.5") << "enlem" << "41050000";
        QTest::newRow("L2 unit") << c2 << QStringLiteral("L2|77|41,05|29.5") << "noktaid" << "77";
        const QString m2 = QStringLiteral("M2|5|4012.5|02912.5678|x|x|01");
        QTest::newRow("M latitude") << c3 << m2 << "enlem" << "40208333";
        QTest::newRow("M longitude") << c3 << m2 << "boylam" << "29209463";
        QTest::newRow("M2 status off") << c3 << m2 << "kontak" << "0";
        // A 0 at the head of the status field settles the ignition before K=11 is looked at.
        QTest::newRow("M2 status wins over K") << c3 << m2 + QStringLiteral("|K=11") << "kontak" << "0";
        // The coordinates here are just a and b, which would not convert. Asking for ignition or
        // source does not touch them, because only the field behind the key is decoded.
        QTest::newRow("M2 K on") << c3 << QStringLiteral("M2|5|a|b|x|x|x1|K=11") << "kontak" << "1";
        QTest::newRow("M2 K source") << c3 << QStringLiteral("M2|5|a|b|x|x|x1|K=11") << "kaynak" << "1";
        QTest::newRow("M2 K off") << c3 << QStringLiteral("M2|5|a|b|x|x|x1|K=03") << "kontak" << "0";
        // K needs two characters to name a source. With one, the source falls back to 0, and with
        // none the ignition falls back to 1, the same answers as for a line without K.
        QTest::newRow("M2 K short") << c3 << QStringLiteral("M2|5|a|b|K=1") << "kaynak" << "0";
        QTest::newRow("M2 K empty") << c3 << QStringLiteral("M2|5|a|b|K=") << "kontak" << "1";
        QTest::newRow("M2 plain ignition") << c3 << QStringLiteral("M2|5|a|b") << "kontak" << "1";
        QTest::newRow("M2 plain source") << c3 << QStringLiteral("M2|5|a|b") << "kaynak" << "0";
        QTest::newRow("M1 ignition") << c3 << QStringLiteral("M1|5|a|b|x|x|01") << "kontak" << "1";
        // K=12 would give source 2 on an M2 line; M1 ignores the field. An M3 line has source 1
        // without carrying any such field.
        QTest::newRow("M1 source") << c3 << QStringLiteral("M1|5|a|b|K=12") << "kaynak" << "0";
        QTest::newRow("M3 source") << c3 << QStringLiteral("M3|5") << "kaynak" << "1";
        // South and west keep their sign; blanks around a coordinate are not digits of it.
        const QString south = QStringLiteral("VELT1,77,-33.865,-70.65");
        QTest::newRow("VELT1 south") << c1 << south << "enlem" << "-33865000";
        QTest::newRow("VELT1 west") << c1 << south << "boylam" << "-70650000";
        QTest::newRow("L2 south, comma decimals") << c2 << QStringLiteral("L2|77|-08,5|29.5") << "enlem" << "-8500000";
        QTest::newRow("L2 plus sign") << c2 << QStringLiteral("L2|77|+41.05|29.5") << "enlem" << "41050000";
        QTest::newRow("VELT1 blanks") << c1 << QStringLiteral("VELT1,77, 41.05 ,29.5") << "enlem" << "41050000";
        // Three digits of degrees before the decimal mark: longitudes of 100 degrees or more.
        QTest::newRow("VELT1 east of 100") << c1 << QStringLiteral("VELT1,77,-33.865,151.2093") << "boylam" << "151209300";
        QTest::newRow("L2 east of 100, comma") << c2 << QStringLiteral("L2|77|35,68|139,6917") << "boylam" << "139691700";
        QTest::newRow("L2 west of 100") << c2 << QStringLiteral("L2|77|37.77|-122.4194") << "boylam" << "-122419400";
        QTest::newRow("VELT1 180 degrees") << c1 << QStringLiteral("VELT1,77,1,180.0") << "boylam" << "180000000";
        // Decimals past the sixth are cut, not rounded: 100.1234567 gives 100123456 and not
        // 100123457.
        QTest::newRow("VELT1 100, long decimals") << c1 << QStringLiteral("VELT1,77,1, 100.1234567") << "boylam"
                                                  << "100123456";
        // With three digits before the mark, 029.5 is read as 29 degrees and the leading zero
        // vanishes from the answer.
        QTest::newRow("VELT1 three digits padded") << c1 << QStringLiteral("VELT1,77,041.05,029.5") << "boylam" << "29500000";
        QTest::newRow("VELT1 padded latitude") << c1 << QStringLiteral("VELT1,77,041.05,029.5") << "enlem" << "41050000";
        // Two digits of degrees, or no mark where three digits end, read as before.
        QTest::newRow("VELT1 no mark") << c1 << QStringLiteral("VELT1,77,1,1215") << "boylam" << "12150000";
        QTest::newRow("VELT1 four before the mark") << c1 << QStringLiteral("VELT1,77,1,1215.5") << "boylam" << "12155000";
        QTest::newRow("L2 one before the mark") << c2 << QStringLiteral("L2|77|1|9,5") << "boylam" << "95000000";
        QTest::newRow("L2 mark first") << c2 << QStringLiteral("L2|77|1|.5") << "boylam" << "50000000";
        QTest::newRow("M south") << c3 << QStringLiteral("M2|5|-3352.2|-07039.0000") << "enlem" << "-33870000";
        QTest::newRow("M west") << c3 << QStringLiteral("M2|5|-3352.2|-07039.0000") << "boylam" << "-70650000";
        // The hemisphere letter may stand before or after the number; S and W make the answer
        // negative, while N and E leave it positive.
        QTest::newRow("M hemisphere letters") << c3 << QStringLiteral("M2|5|3352.2S|W07039.0000") << "enlem" << "-33870000";
        QTest::newRow("M west letter") << c3 << QStringLiteral("M2|5|3352.2S|W07039.0000") << "boylam" << "-70650000";
        // Five digits before the mark are three of degrees and two of minutes: 100 degrees or more.
        QTest::newRow("M east of 100") << c3 << QStringLiteral("M2|5|3540.37|13941.502") << "boylam" << "139691700";
        QTest::newRow("M latitude beside it") << c3 << QStringLiteral("M2|5|3540.37|13941.502") << "enlem" << "35672833";
        QTest::newRow("M west of 100") << c3 << QStringLiteral("M2|5|3747|-12225,1640") << "boylam" << "-122419400";
        QTest::newRow("M west of 100, letter") << c3 << QStringLiteral("M2|5|3747|12225.1640W") << "boylam" << "-122419400";
        QTest::newRow("M 180 degrees") << c3 << QStringLiteral("M2|5|3747|18000.0") << "boylam" << "180000000";
        // The last two digits before the mark are minutes and the rest are degrees, so 00512.5 is
        // 5 degrees and 12.5 minutes.
        QTest::newRow("M three digits, single degrees") << c3 << QStringLiteral("M2|5|3747|00512.5") << "boylam" << "5208333";
        // Degrees below 10, with their leading zero or without it, and minutes of five or six decimals.
        QTest::newRow("M under 10 degrees, five decimals") << c3 << QStringLiteral("M2|5|0512.12345|02912.5678") << "enlem" << "5202057";
        QTest::newRow("M under 10 degrees") << c3 << QStringLiteral("M2|5|0512.5|02912.5678") << "enlem" << "5208333";
        QTest::newRow("M under 10, no leading zero") << c3 << QStringLiteral("M2|5|512.5|02912.5678") << "enlem" << "5208333";
        // The degrees are zero here, so the sign cannot be carried by them; it has to be applied
        // to the finished value for -208333 to come out.
        QTest::newRow("M under 1 degree, south") << c3 << QStringLiteral("M2|5|-0012.5|02912.5678") << "enlem" << "-208333";
        QTest::newRow("M south under 10, letter") << c3 << QStringLiteral("M2|5|S0512.1234|02912.5678") << "enlem" << "-5202057";
        // Only four decimals of the minutes count: 12.1234 / 60 rounds to .202057, while 12.123456
        // / 60 would round to .202058.
        QTest::newRow("M six decimals") << c3 << QStringLiteral("M2|5|4012.123456|02912.567890") << "enlem" << "40202057";
        QTest::newRow("M six decimals, longitude") << c3 << QStringLiteral("M2|5|4012.123456|02912.567890") << "boylam" << "29209463";
        QTest::newRow("M north and east letters") << c3 << QStringLiteral("M2|5|N4012.5|02912.5678E") << "boylam" << "29209463";
    }
    void answers()
    {
        QFETCH(Decoder, decoder);
        QFETCH(QString, line);
        QFETCH(QString, key);
        QFETCH(QString, answer);
        QCOMPARE(decoder(line, key), answer);
    }

    // Calls the conversions directly, without a device line around them. They have two ways to
    // turn text down: an exception for what cannot be read, and an empty answer where there are no
    // digits to read.
    void conversions()
    {
        QCOMPARE(gps::koordinat_saniye(QStringLiteral("795600000")), QStringLiteral("41000000"));
        // Past the eighth digit the text is cut, so the trailing 9 is dropped without affecting
        // the 8 before it.
        QCOMPARE(gps::koordinat_sekiz(QStringLiteral("123456789")), QStringLiteral("12345678"));
        QCOMPARE(gps::koordinat_derecedakika(QStringLiteral("4012.34")), QStringLiteral("40205667"));
        QCOMPARE(gps::koordinat_derecedakika(QStringLiteral("N4012.5")), QStringLiteral("40208333"));
        // Counts fields, not separators. The bar at the end opens a third, empty field, and an
        // empty text is still one field. A type 2 answer with its closing bar therefore counts one
        // more than it has positions.
        QCOMPARE(gps::alan_sayisi(QStringLiteral("a|b|"), QStringLiteral("|")), 3);
        QCOMPARE(gps::alan_sayisi(QString(), QStringLiteral("|")), 1);
        // What does not convert raises, whatever the key.
        QVERIFY_THROWS_EXCEPTION(tcpext::KayitHatasi, gps::koordinat_derecedakika(QStringLiteral("0512")));
        QVERIFY_THROWS_EXCEPTION(tcpext::KayitHatasi, gps::koordinat_derecedakika(QString()));
        // Minutes of 60 or more are no position; 59.9999 still is one.
        for (const char* t : {"4160.5", "4160", "N4199.9999", "12160.0", "-02960.0"})
            QVERIFY_THROWS_EXCEPTION(tcpext::KayitHatasi, gps::koordinat_derecedakika(QString::fromLatin1(t)));
        // Nothing but zeros is a unit without a fix, not a position at 0 degrees.
        for (const char* t : {"0000.0000", "00000.0000", "000.00", "S0000,0"})
            QVERIFY_THROWS_EXCEPTION(tcpext::KayitHatasi, gps::koordinat_derecedakika(QString::fromLatin1(t)));
        // 59.9999 / 60 is .99999833, which rounds to 41999998; the largest minutes allowed do not
        // spill over into the next degree.
        QCOMPARE(gps::koordinat_derecedakika(QStringLiteral("4159.9999")), QStringLiteral("41999998"));
        QCOMPARE(gps::koordinat_derecedakika(QStringLiteral("12159.9999")), QStringLiteral("121999998"));
        QVERIFY_THROWS_EXCEPTION(tcpext::KayitHatasi, gps::koordinat_saniye(QStringLiteral("12a")));
        QVERIFY_THROWS_EXCEPTION(tcpext::KayitHatasi, gps::koordinat_sekiz(QStringLiteral("4x.5")));
        // One sign is taken off the front, so the second minus is left among the digits and does
        // not convert.
        QVERIFY_THROWS_EXCEPTION(tcpext::KayitHatasi, gps::koordinat_sekiz(QStringLiteral("--41.05")));
        QCOMPARE(gps::koordinat_sekiz(QStringLiteral("-")), QString()); // a sign alone is no coordinate
        // The type is converted before the key is looked at, so a bad type raises even for the
        // unit and the date, which do not depend on it.
        for (const char* key : {"noktaid", "tarih", "enlem"})
            QVERIFY_THROWS_EXCEPTION(tcpext::KayitHatasi, gps::gps_coz0(QStringLiteral("x,1,d,t,1,2"), QString::fromLatin1(key)));
        QVERIFY_THROWS_EXCEPTION(tcpext::KayitHatasi,
                                 gps::gps_coz0(QStringLiteral("2,9,d,t,752400000,795600000,x,x,5x0"), QStringLiteral("boylam")));
    }

    // The kinds are told by the start of the line, with upper and lower case kept apart. Whatever
    // matches none of the known starts gets 0, the number of the comma lines, so "VELT2,5" and
    // "m2|5" share it and 0 alone does not prove that a line is a well-formed comma line.
    void deviceKinds()
    {
        const QList<std::pair<QString, int>> cases{
            {QStringLiteral("1,5,d,t,1,2"), 0},   {QStringLiteral("VELT1,5,41,29"), 1}, {QStringLiteral("L2|5|41|29"), 2},
            {QStringLiteral("M2|5|4012|2912"), 3}, {QStringLiteral("M1|5"), 4},          {QStringLiteral("M3|5"), 5},
            {QStringLiteral("VELT2,5"), 0},        {QStringLiteral("m2|5"), 0}};
        for (const auto& [line, kind] : cases)
            QCOMPARE(gps::cihaz_turu(line), kind);
    }
};

QTEST_GUILESS_MAIN(TestGpsKayit)
#include "tst_gpskayit.moc"
