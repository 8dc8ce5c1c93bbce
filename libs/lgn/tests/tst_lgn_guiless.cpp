// Tests of the exports in a process without a widget application: every export that would open
// a window answers its failure value instead of ending the process.
#include "library.h"
#include "lgn/velt_lgn.h"

#include <QStringList>
#include <QTest>

class TstLgnGuiless : public QObject {
    Q_OBJECT
private slots:
    void windowsAreNeverMade()
    {
        QStringList input{QStringLiteral("DOSYA=/nonexistent/lbaglanti.velt")};
        QVERIFY(!VELT_LGN_logindll(&input));
        QVERIFY(!VELT_LGN_kapatonay());
        QCOMPARE(QByteArray(VELT_LGN_modulyetki_baskakullanici("x", "M", "K")), QByteArray("E0"));
        QVERIFY(!VELT_LGN_kullanici_smtp_guncelle("s"));

        lgn::LoginValues values;
        values.smCalismaSekli = 2;
        values.centreLines = QStringList{QStringLiteral("1|a"), QStringLiteral("2|b")};
        lgn::library().takeLogin(values, true);
        QCOMPARE(VELT_LGN_smyazma_sor_getir(-1), -1); // the picker would be needed
        QVERIFY(VELT_LGN_smyazmayetkivarmi(2));
        QCOMPARE(QByteArray(VELT_LGN_ver_surum()), QByteArray("5.07"));
    }
};

QTEST_GUILESS_MAIN(TstLgnGuiless)
#include "tst_lgn_guiless.moc"
