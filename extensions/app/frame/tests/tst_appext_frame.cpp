// The application-extension frame: the module-rights page over a small page of three rows (the
// reading of the rights text, shown texts of the kinds, the dialog answered through the seam),
// the settings of both generations with their host callbacks, and the export guard.
#include "frame/eklenti_ayarlari.h"
#include "frame/guvenli_cagri.h"
#include "frame/modul_yetki_sayfasi.h"

#include "scm/dialog_sonuclari.h"
#include "scm/velt_scm_secim.h"
#include "ui/dialog_seam.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <stdexcept>

using appframe::EklentiAyarlari;
using appframe::ModulYetkiSayfasi;
using appframe::YetkiSatiri;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// A: a whole number (default 7), B: yes/no (default no), C: a rights flag string.
ModulYetkiSayfasi kucukSayfa()
{
    ModulYetkiSayfasi p(s("Deneme Modül Yetkileri"), true);
    p.grupEkle(s("Genel"));
    p.satirEkle("A", "Sayı", "Tamsayi", 0, "7");
    p.satirEkle("B", "Görünüm", "EvetHayir", 0, "0");
    p.satirEkle("C", "Kart", "CokluSecim", 0, "000000", s(appframe::kYetkiBayraklari));
    return p;
}

// Joins the current values in row order A, B, C, so one string such as "1,0,000000" checks the
// whole page.
QString degerler(const ModulYetkiSayfasi& p)
{
    QStringList l;
    for (const YetkiSatiri& r : p.satirlar())
        l << r.deger;
    return l.join(u',');
}

// The host object of the method records below: what it was asked and what it answers.
struct Host {
    QStringList cagrilar;
    QByteArray cevap = "1";
    bool firlat = false;
};
// The call is recorded before the throw, so a failing call still counts in `cagrilar`. The answer
// points into `cevap` and holds only until that member changes or the Host goes away.
const char* yetki(void* o, const char* modul, const char* anahtar)
{
    auto* h = static_cast<Host*>(o);
    h->cagrilar << QString::fromUtf8(modul) + u'/' + QString::fromUtf8(anahtar);
    if (h->firlat)
        throw std::runtime_error("host failed");
    return h->cevap.constData();
}
void formEkle(void* o, QWidget*) { static_cast<Host*>(o)->cagrilar << QStringLiteral("ekle"); }

ui::DialogSeam& seam() { return ui::DialogSeam::instance(); }

} // namespace

// Qt Test runs each private slot as a test, apart from init() and the slots ending in _data, which
// fill the table for the slot of the same name.
class TstAppextFrame : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and every table row, so dialog answers queued by one case
    // cannot reach the next.
    void init()
    {
        seam().setScripted(true);
        seam().clear();
    }

    void okuma_data()
    {
        QTest::addColumn<QString>("haklar");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("empty: every default") << "" << "7,0,000000";
        QTest::newRow("trailing bar") << "A=1|B=1|" << "1,1,000000";
        QTest::newRow("no trailing bar") << "A=1|B=1" << "1,1,000000";
        // Reading ends at the first empty field. Here that is field 1, so the count is 0 and A=1
        // is never seen.
        QTest::newRow("leading bar hides all") << "|A=1" << "7,0,000000";
        // Field 2 is empty, so only A=1 is read and B stays at its default.
        QTest::newRow("double bar hides the rest") << "A=1||B=1" << "1,0,000000";
        QTest::newRow("later duplicate wins") << "A=1|A=0" << "0,0,000000";
        QTest::newRow("field without =") << "A|B=1|" << "7,1,000000";
        QTest::newRow("key case exact") << "a=1|b=1|" << "7,0,000000";
        QTest::newRow("unknown key skipped") << "Z=5|C=11|" << "7,0,11";
        // The key ends at the first "=", which leaves "1=1" as the value; a flag row takes it
        // unchanged.
        QTest::newRow("value after the first =") << "C=1=1|" << "7,0,1=1";
        // A falls back to its own default 7, not to 0.
        QTest::newRow("number not a number") << "A=abc|" << "7,0,000000";
        // The yes/no kind compares the whole text with "1", so "11" reads as no.
        QTest::newRow("yes only for 1") << "B=11|" << "7,0,000000";
        QTest::newRow("yes of X") << "B=X|" << "7,0,000000";
        QTest::newRow("negative number kept") << "A=-3|" << "-3,0,000000";
        QTest::newRow("flags kept as they came") << "C=1|" << "7,0,1";
    }
    void okuma()
    {
        QFETCH(QString, haklar);
        QFETCH(QString, beklenen);
        ModulYetkiSayfasi p = kucukSayfa();
        p.oku(s("A=5|B=1|C=111111|")); // a page read before starts again from the defaults
        p.oku(haklar);
        QCOMPARE(degerler(p), beklenen);
    }

    void gosterilen_data()
    {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QString>("metin");
        QTest::newRow("flags 11") << "CokluSecim" << "11" << s("İzleme/Kaydetme/");
        QTest::newRow("flags all") << "CokluSecim" << "111111" << s("İzleme/Kaydetme/Düzeltme/Silme/Kilitleme/Kilit Açma/");
        QTest::newRow("flags none") << "CokluSecim" << "000000" << "";
        // An empty value is padded to six zeros, so no choice is named and no index runs past the
        // text.
        QTest::newRow("flags empty") << "CokluSecim" << "" << "";
        QTest::newRow("flags unlock only") << "CokluSecim" << "000001" << s("Kilit Açma/");
        // The seventh flag has no choice to name, so it is ignored.
        QTest::newRow("flags past six") << "CokluSecim" << "0000001" << "";
        QTest::newRow("yes") << "EvetHayir" << "1" << "Evet";
        QTest::newRow("no") << "EvetHayir" << "0" << s("Hayır");
        QTest::newRow("choice 2") << "TekliSecim" << "2" << s("Kullanıcıyı Uyar");
        // The list used for this kind has three choices, so 5 is out of range and shows nothing.
        QTest::newRow("choice 5") << "TekliSecim" << "5" << "";
        QTest::newRow("choice 0") << "TekliSecim" << "0" << "";
        QTest::newRow("number") << "Tamsayi" << "30" << "30";
    }
    void gosterilen()
    {
        QFETCH(QString, tur);
        QFETCH(QString, deger);
        QFETCH(QString, metin);
        // Starts without choices; the two kinds that look their text up in a list get one below.
        YetkiSatiri r{"K", "K", tur, 0, "", "", ""};
        if (tur == QLatin1String("CokluSecim"))
            r.secenekler = s(appframe::kYetkiBayraklari);
        if (tur == QLatin1String("TekliSecim"))
            r.secenekler = s("Devam Et|Kullanıcıyı Uyar|İşlemi Durdur|");
        QCOMPARE(ModulYetkiSayfasi::gosterilenMetin(r, deger), metin);
    }

    void grupSablonu()
    {
        ModulYetkiSayfasi p = kucukSayfa();
        // D is the only row in group 1, and it has to exist before the template is made. A, B and
        // C sit in group 0 and must stay out of it.
        p.satirEkle("D", "Başka", "CokluSecim", 1, "000000", s(appframe::kYetkiBayraklari));
        p.grupSablonuEkle(s("Kartlar|Sadece İzleme"), 1, "100000");
        const appframe::YetkiSablonu& t = p.sablonlar().first();
        QCOMPARE(t.anahtarlar, QStringList{"D"});
        QCOMPARE(t.degerler, QStringList{"100000"});
        QCOMPARE(t.aktifler, QStringList{"1"});
        QCOMPARE(t.gosterilenler, QStringList{s("İzleme/")});
    }

    void diyalog()
    {
        // Saved unchanged: the value text of every row; B edited to "Evet" through its value
        // dialog; closed: "X". Title and subtitle reach the dialog.
        QCOMPARE(kucukSayfa().calistir(nullptr, s("Ayşe"), s("A=3|C=11|")), QStringLiteral("A=3|B=0|C=11|//"));
        // last() describes the latest dialog, so it is read before the next calistir() replaces
        // it.
        const ui::ShownDialog d = seam().last();
        QCOMPARE(d.kind, QStringLiteral("parametre2"));
        QCOMPARE(d.caption, s("Deneme Modül Yetkileri"));
        QCOMPARE(d.text, s("Kullanıcı:Ayşe"));
        // Each answer is queued under the kind of dialog it is for: this one for the parameter
        // dialog, the next for the yes/no dialog opened from it.
        seam().queueResult(scm::kKabul, {}, {1}, QStringLiteral("parametre2"));
        seam().queueResult(scm::kKabul, 0, {}, QStringLiteral("evethayir")); // "Evet"
        QCOMPARE(kucukSayfa().calistir(nullptr, "", ""), QStringLiteral("A=7|B=1|C=000000|//"));
        // The library still answers for the dialog after it has closed, and gives the shown text
        // "Evet" where the rights text carries "1".
        QCOMPARE(QString::fromUtf8(VELT_SCM_parametre2_ver_degerstr("B")), QStringLiteral("Evet"));
        // A rejected dialog must give "X" even though A=3 was read before it opened; none of the
        // values may leak into the answer.
        seam().queueResult(scm::kRed, {}, {}, QStringLiteral("parametre2"));
        QCOMPARE(kucukSayfa().calistir(nullptr, "", "A=3|"), QStringLiteral("X//"));
    }

    // First-generation settings wait: a setter's value becomes visible through the getters only at
    // the next calistirBaslangici(). The test checks this before the first run and again between
    // two runs.
    void birinciNesilBekletir()
    {
        EklentiAyarlari a(EklentiAyarlari::Nesil::Bir);
        QWidget w1, w2;
        a.ayarHandle(&w1);
        a.ayarFirmaIsim("Merkez");
        a.ayarKullanici("ali");
        // Nothing has been taken over yet, so the getters still give their empty starting values.
        QVERIFY(a.pencere() == nullptr);
        QCOMPARE(a.firmaIsim(), QString());
        a.calistirBaslangici();
        QCOMPARE(a.pencere(), &w1);
        QCOMPARE(a.firmaIsim(), s("Merkez"));
        // Called after a run: nothing changes until the next run's start.
        a.ayarHandle(&w2);
        a.ayarKullanici("veli");
        QCOMPARE(a.pencere(), &w1);
        QCOMPARE(a.kullanici(), s("ali"));
        a.calistirBaslangici();
        QCOMPARE(a.pencere(), &w2);
        QCOMPARE(a.kullanici(), s("veli"));

        // The rights function: pending like the others, unless written at once.
        Host h;
        a.ayarModulYetki(VELT_APPEXT_RightsMethod{&yetki, &h});
        // The function is set but still pending, so the answer is "X" and the host is not asked,
        // which the empty call list confirms.
        QCOMPARE(a.modulYetki("M.dll", "K"), QStringLiteral("X"));
        QVERIFY(h.cagrilar.isEmpty());
        EklentiAyarlari b(EklentiAyarlari::Nesil::Bir);
        // The second argument skips the waiting: `b` never has its run started and still reaches
        // the host.
        b.ayarModulYetki(VELT_APPEXT_RightsMethod{&yetki, &h}, true);
        QCOMPARE(b.modulYetki("VELT_APPEXT_TelefonRehberi.dll", "YETKITIP"), QStringLiteral("1"));
        QCOMPARE(h.cagrilar, QStringList{"VELT_APPEXT_TelefonRehberi.dll/YETKITIP"});
    }

    // The counterpart of the test above: second-generation setters take effect at once, so
    // calistirBaslangici() is never called here.
    void ikinciNesilHemenYazar()
    {
        EklentiAyarlari a(EklentiAyarlari::Nesil::Iki);
        QWidget w1, w2;
        a.ayarHandle(&w1);
        a.ayarCalismaYili("2026");
        a.ayarSM(3);
        a.ayarSMListe(s("A|B|").toUtf8().constData());
        QCOMPARE(a.pencere(), &w1);
        QCOMPARE(a.calismaYili(), QStringLiteral("2026"));
        QCOMPARE(a.sm(), 3);
        a.ayarHandle(&w2);
        QCOMPARE(a.pencere(), &w2);
        QCOMPARE(a.oncekiPencere(), &w1); // remembered for giving it back
    }

    void geriCagirmalar()
    {
        EklentiAyarlari a(EklentiAyarlari::Nesil::Iki);
        QWidget w;
        // Missing callbacks: nothing happens, the rights function reads "X".
        a.formEkle(&w);
        a.formGetir();
        a.islemAc(3, "12", nullptr, nullptr);
        QCOMPARE(a.modulYetki("VELT_APPEXT_VELTTicari.dll", "KISITLAMA_KREDILIMITASIMI"), QStringLiteral("X"));
        Host h;
        a.ayarFormEkle(VELT_APPEXT_FormMethod{&formEkle, &h});
        a.ayarModulYetki(VELT_APPEXT_RightsMethod{&yetki, &h});
        a.formEkle(&w);
        // The value 3 differs from the Host's initial "1", so the check shows that the host's own
        // answer comes through.
        h.cevap = "3";
        QCOMPARE(a.modulYetki("VELT_APPEXT_VELTTicari.dll", "KISITLAMA_KREDILIMITASIMI"), QStringLiteral("3"));
        h.firlat = true; // a host that throws reads as absent
        QCOMPARE(a.modulYetki("VELT_APPEXT_VELTTicari.dll", "KISITLAMA_KREDILIMITASIMI"), QStringLiteral("X"));
        QCOMPARE(h.cagrilar.first(), QStringLiteral("ekle"));
        // One window call and two rights calls, the second recorded before it threw. The calls
        // made before the callbacks were set left no record.
        QCOMPARE(h.cagrilar.size(), 3);
    }

    // The guard answers the body's result, or the fallback given as second argument when the body
    // throws.
    void koruma()
    {
        QCOMPARE(appframe::guvenli("deneme", 0, [] () -> int { throw std::runtime_error("boom"); }), 0);
        // Throws an int, so catching std::exception alone would not pass. The lambda spells out
        // its return type because a body that only throws would otherwise be deduced as void.
        QCOMPARE(appframe::guvenli("deneme", QStringLiteral("X"), [] () -> QString { throw 5; }), QStringLiteral("X"));
        QCOMPARE(appframe::guvenli("deneme", 0, [] { return 4; }), 4);
        bool calisti = false;
        // The form without a fallback, for bodies that return nothing. Reaching the check below
        // shows that the exception stayed inside, and the flag shows that the body did run.
        appframe::guvenli("deneme", [&] {
            calisti = true;
            throw std::logic_error("late");
        });
        QVERIFY(calisti);
    }
};

// Supplies main() and the application object, which must exist before the tests create their
// QWidgets.
QTEST_MAIN(TstAppextFrame)
#include "tst_appext_frame.moc"
