// The account card's behaviour: the boxes that bind by hand (kind, flags, main account, price
// lists, coordinates), the save's questions, the code fields' keys and the details menu.
#include "accounts/caritanimfrm.h"

#include "accounts/account_kinds.h"
#include "accounts/baslangic_pencereleri.h"
#include "accounts/carifaturaadresfrm.h"
#include "accounts/veltwebayarfrm.h"

#include "bind_scm.h"
#include "client_context.h"
#include "db_error.h"
#include "field_binding.h"
#include "form_openers.h"
#include "u_genel_bilgi.h"
#include "u_genel_evrakno.h"
#include "u_genel_sm.h"
#include "u_sec_cari.h"
#include "u_sec_fiyat.h"
#include "u_yetki.h"

#include "db/connection.h"
#include "grid/number_format.h"

#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include <cmath>
#include <optional>

namespace accounts {
namespace {

// The literals hold Turkish letters, so they are decoded as UTF-8.
QString s(const char* t) { return QString::fromUtf8(t); }

core::KartAyarlari cariAyarlari()
{
    core::KartAyarlari a;
    a.baslik = s("Cari Hesap Kartı");
    // hareketleriAktar asks for the edit right under this same key, so the two must change
    // together.
    a.yetkiAnahtari = QStringLiteral("CARITANIM");
    a.adimTablosu = QStringLiteral("chtanim");
    a.adKolonu = QStringLiteral("CHUNVAN");
    a.kaydedildiMetni = s("Cari Hesap Kartı Kaydedildi");
    a.guncellendiMetni = s("Cari Hesap Kartı Tanımı Güncellendi");
    a.silmeSorusu = s("Cari Hesap kartı silinecek! Emin misiniz?");
    a.silindiMetni = s("Cari Hesap Kartı Silindi");
    return a;
}

const QString kPickerIpucu = s("Enter/Kodu Bul|F2/Kart Seç");
const QString kKodIpucu = s("F9/Takip Eden Kart Kodunu Getir|");

// A coordinate shows with a decimal comma as every other number does; either separator reads.
QString koordinatMetni(double d) { return grid::formatNumber(d, 6, false); }
// An empty field is no location (0); a text that is no number, or not a finite one, is none.
std::optional<double> koordinat(const QString& t)
{
    const QString metin = t.trimmed();
    if (metin.isEmpty())
        return 0.0;
    bool sayi = false;
    const double d = QString(metin).replace(u',', u'.').toDouble(&sayi);
    if (!sayi || !std::isfinite(d))
        return std::nullopt;
    return d;
}

} // namespace

Tcaritanimfrm::Tcaritanimfrm(QWidget* parent)
    : CardWindow(cariAyarlari(), std::make_unique<AccountCard>(core::ClientContext::current()->data.FirmaConnection), parent)
{
    setObjectName(QStringLiteral("caritanimfrm"));
    setAttribute(Qt::WA_DeleteOnClose);
    sayfalariKur();
    for (int n = 0; n < ozelKodlar.size(); ++n)
        core::ozelkod_combodoldur(ozelKodlar[n], n + 4); // account special codes 1..5 are the lists 4..8

    // QComboBox::activated comes only from the user's choice, not from setCurrentIndex, so filling
    // the boxes from a record does not mark the card as changed. Only flags with isaret set mark
    // it.
    for (const Bayrak& b : bayraklar_)
        if (b.isaret)
            connect(b.kutu, &QComboBox::activated, this, [this] { degisti(); });
    connect(tipCombo, &QComboBox::activated, this, [this] { degisti(); });
    connect(anaBagCombo, &QComboBox::activated, this, [this](int i) {
        // Either choice drops the account picked before (id 0); index 1 keeps the card bound and
        // opens the fields for a new code.
        kart().setAnaCari(i == 1, 0);
        anaCariGoster();
        degisti();
    });
    connect(ozelFiyatCombo, &QComboBox::activated, this, [this] {
        // Both choices start from no list. The combo's own index then tells fiyatListeleriniGoster
        // whether the fields stay open.
        kart().setFiyatListe(0);
        fiyatListeleriniGoster();
        degisti();
    });
    // This runs for a user's choice only, so kutulariDoldur sets the same enabled state itself
    // after filling the combo.
    connect(satisYapmaCombo, &QComboBox::activated, this, [this](int i) { satisAciklamaEdit->setEnabled(i == 1); });
    // QLineEdit::textEdited comes from typing and not from setText, so showing a record's values
    // sets off none of the handlers below.
    for (QLineEdit* e : {enlemEdit, boylamEdit})
        connect(e, &QLineEdit::textEdited, this, [this] { degisti(); });
    // A code typed over the chosen main account or price list no longer names it: the choice
    // goes with its name, so the save does not store the earlier one under the typed code.
    connect(anaKodEdit, &QLineEdit::textEdited, this, [this] {
        kart().setAnaCari(true, 0);
        anaUnvanEdit->clear();
        degisti();
    });
    connect(fiyatListeKodEdit, &QLineEdit::textEdited, this, [this] {
        kart().setFiyatListe(0);
        fiyatListeIsimEdit->clear();
        degisti();
    });
    connect(alisListeKodEdit, &QLineEdit::textEdited, this, [this] {
        kart().setAlisListe(0);
        alisListeIsimEdit->setText(kart().alisListeIsim());
        degisti();
    });
    ipucuBagla(anaKodEdit, kPickerIpucu);
    ipucuBagla(fiyatListeKodEdit, kPickerIpucu);
    ipucuBagla(alisListeKodEdit, kPickerIpucu);
    ipucuBagla(kodEdit, kKodIpucu);
    setZincirSonu([this] { kaydet(); });

    secButon = dugmeEkle(s("Kart Seç [F3]"), dugmeler());
    connect(secButon, &QPushButton::clicked, this, [this] { secTusu(); });
    kopyalaButon = dugmeEkle(s("Başka Bir Karttan Yükle"), dugmeler());
    connect(kopyalaButon, &QPushButton::clicked, this, [this] { baskaKarttanYukle(); });
    ayrintiButon = dugmeEkle(s("Ayrıntılar"), dugmeler());
    ayrintiMenu = new QMenu(this);
    // The id is read when the entry is chosen, not when the menu is built, so one menu serves
    // whichever card is loaded at that time.
    QAction* ledger = ayrintiMenu->addAction(s("Cari Hareket Detayı"), this, [this] { core::caridetay_ac(kartId()); });
    ayrintiMenu->setDefaultAction(ledger);
    ayrintiMenu->addAction(s("Ek Açıklama Alanları"), this, [this] { ekAciklamalar(); });
    ayrintiMenu->addAction(s("Ek Fatura Adresleri"), this, [this] { ekFaturaAdresleri(); });
    ayrintiMenu->addAction(s("Özel Fiyatlandırma"), this, [this] { core::kartozelfiyatlandirma_ac(kartId()); });
    ayrintiMenu->addAction(s("VELT Web Hizmeti Giriş Bilgileri"), this, [this] { webGirisBilgileri(); });
    ayrintiMenu->addAction(s("Tüm Hareketleri Başka Cari Hesaba Aktar"), this, [this] { hareketleriAktar(); });
    connect(ayrintiButon, &QPushButton::clicked, this, [this] { ayrintiMenu->popup(QCursor::pos()); });
    QPushButton* onceki = dugmeEkle(QStringLiteral("<"), dugmeler());
    QPushButton* sonraki = dugmeEkle(QStringLiteral(">"), dugmeler());
    // The card's own buttons stand before the base's stretch and "Kapat [F4]".
    int yer = dugmeler()->count() - 7;
    for (QPushButton* b : {secButon, kopyalaButon, ayrintiButon, onceki, sonraki}) {
        dugmeler()->removeWidget(b);
        dugmeler()->insertWidget(yer++, b);
    }
    connect(onceki, &QPushButton::clicked, this, [this] { adim(false); });
    connect(sonraki, &QPushButton::clicked, this, [this] { adim(true); });
    resize(1060, 640);
    yeniKart();
}

Tcaritanimfrm::~Tcaritanimfrm() = default;

void Tcaritanimfrm::yeniKartAc()
{
    // Only this opener fills the province and district lists.
    for (auto [combo, kolon] : {std::pair{ilCombo, "ILI"}, std::pair{ilceCombo, "ILCESI"}}) {
        combo->clear();
        db::Dataset satirlar;
        // The column name is put into the text because SQL cannot bind a name as a parameter; it
        // comes only from the two fixed ones above.
        const QString sql = QStringLiteral("SELECT DISTINCT(%1) as DEGER from chtanim where COALESCE(%1,'')<>'' ORDER BY 1")
                                .arg(QLatin1String(kolon));
        // A failed query just leaves the list empty; the card still opens.
        if (kart().connection().query(sql, satirlar))
            for (satirlar.first(); !satirlar.eof(); satirlar.next())
                combo->addItem(satirlar.text(QStringLiteral("DEGER")));
        // Adding the first item to an empty combo selects it. Without this a new card would start
        // with the first province and district already chosen.
        combo->setCurrentIndex(-1);
    }
    CardWindow::yeniKartAc();
    kodEdit->setFocus();
}

int Tcaritanimfrm::yeniKartModalAc(int tur)
{
    // The kind is kept until kartYuklendi meets the first cleared record, which uses it once and
    // sets it back to -1. It has to be stored before the base opens the card.
    onAyarTuru_ = tur;
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    return CardWindow::yeniKartModalAc();
}

qint64 Tcaritanimfrm::cariSec(const QString& kod, bool hizli, qint64 mevcut) { return sec_cari(0, kod, hizli, mevcut); }
qint64 Tcaritanimfrm::fiyatListesiSec(const QString& kod, bool hizli) { return sec_fiyatlistesi(kod, hizli, false); }
qint64 Tcaritanimfrm::alisFiyatListesiSec(const QString& kod, bool hizli) { return sec_fiyatlistesialisli(kod, hizli, false); }

qint64 Tcaritanimfrm::kartSecici() { return cariSec(QString(), false, kartId()); }

void Tcaritanimfrm::kartYuklendi()
{
    AccountCard& k = kart();
    // A new record without the code column is one that was just cleared; a new record that already
    // has it keeps its values.
    if (k.yeni() && !k.degerler().contains(QStringLiteral("CHKOD"))) {
        k.yeniKart(); // a cleared record gets the defaults of an empty card
        if (onAyarTuru_ >= 0) {
            // 0 gives a supplier, 2 gives both kinds, and any other value from 0 up gives a
            // customer. A negative value leaves the default kind of the empty card.
            const HesapTuru t = onAyarTuru_ == 0 ? HesapTuru::Satici : onAyarTuru_ == 2 ? HesapTuru::AliciSatici : HesapTuru::Alici;
            k.setDeger(QStringLiteral("CHMUSTERITIP"), hesapTipiMetni(t));
            onAyarTuru_ = -1;
        }
        // The defaults were only written into the record, so the bound fields have to be filled
        // from it again.
        baglar().doldur(k.degerler());
    }
    kutulariDoldur();
    dugmeleriAyarla();
    if (k.tipBelirsizdi())
        scm_mesaj_tamam(s("Dikkat : Cari Hesap tipi belirlenmemiş, Alıcı+Satıcı Grubu seçilecek"));
}

void Tcaritanimfrm::kutulariDoldur()
{
    AccountCard& k = kart();
    digerAlanlar_.doldur(k.degerler());
    tipCombo->setCurrentIndex(cariTipIndeksi(k.deger(QStringLiteral("CHMUSTERITIP")).toString()));
    for (const Bayrak& b : bayraklar_) {
        // Only a stored 1 counts as set; any other value reads as 0. An inverted flag swaps the
        // index: stored 1 shows index 0, and kutulariOku turns index 0 back into 1.
        const int v = k.deger(b.kolon).toInt() == 1 ? 1 : 0;
        b.kutu->setCurrentIndex(b.ters ? 1 - v : v);
    }
    satisAciklamaEdit->setEnabled(satisYapmaCombo->currentIndex() == 1);
    enlemEdit->setText(koordinatMetni(k.deger(QStringLiteral("GPSENLEM")).toDouble()));
    boylamEdit->setText(koordinatMetni(k.deger(QStringLiteral("GPSBOYLAM")).toDouble()));
    anaCariGoster();
    // This has to come before fiyatListeleriniGoster, which also trusts the combo's index. Left at
    // 1 by the card shown before, it would keep the list fields open on a card that has no list.
    ozelFiyatCombo->setCurrentIndex(k.fiyatListeId() > 0 ? 1 : 0);
    fiyatListeleriniGoster();
}

void Tcaritanimfrm::kutulariOku()
{
    AccountCard& k = kart();
    digerAlanlar_.oku(k.degerler());
    // With no kind selected the record keeps the one it has.
    if (tipCombo->currentIndex() >= 0)
        k.setDeger(QStringLiteral("CHMUSTERITIP"), tipCombo->currentText());
    for (const Bayrak& b : bayraklar_) {
        const int i = b.kutu->currentIndex();
        k.setDeger(b.kolon, b.ters ? 1 - i : i);
    }
    // An unreadable text goes into the record as 0 for the moment. kartKontrol calls this before
    // it tests the texts, then refuses the save, and the next reading takes the corrected text.
    k.setDeger(QStringLiteral("GPSENLEM"), koordinat(enlemEdit->text()).value_or(0.0));
    k.setDeger(QStringLiteral("GPSBOYLAM"), koordinat(boylamEdit->text()).value_or(0.0));
}

void Tcaritanimfrm::kayitHazirla() { kutulariOku(); }

void Tcaritanimfrm::anaCariGoster()
{
    // The record decides what is shown, so callers change it first and then call this. Both fields
    // are hidden while the card is not bound to a main account.
    const AccountCard& k = kart();
    anaBagCombo->setCurrentIndex(k.anaCariBagli() ? 1 : 0);
    anaKodEdit->setVisible(k.anaCariBagli());
    anaUnvanEdit->setVisible(k.anaCariBagli());
    anaKodEdit->setText(k.anaCariKod());
    anaUnvanEdit->setText(k.anaCariUnvan());
}

void Tcaritanimfrm::fiyatListeleriniGoster()
{
    const AccountCard& k = kart();
    // After the user picks "Var" the list id is 0, so the index alone holds the fields open; after
    // the other choice both are 0 and the fields close.
    const bool var = k.fiyatListeId() > 0;
    // "Var" chosen without a list yet keeps the fields open for the code.
    const bool acik = var || ozelFiyatCombo->currentIndex() == 1;
    ozelFiyatCombo->setCurrentIndex(acik ? 1 : 0);
    fiyatListeKodEdit->setVisible(acik);
    fiyatListeIsimEdit->setVisible(acik);
    fiyatListeKodEdit->setText(k.fiyatListeKod());
    fiyatListeIsimEdit->setText(k.fiyatListeIsim());
    alisListeKodEdit->setText(k.alisListeKod());
    alisListeIsimEdit->setText(k.alisListeIsim());
}

void Tcaritanimfrm::dugmeleriAyarla()
{
    // Copying from another card fills a new one only, while the details menu works on the id of a
    // stored card.
    const bool yeni = kart().yeni();
    kopyalaButon->setVisible(yeni);
    ayrintiButon->setVisible(!yeni);
}

void Tcaritanimfrm::ozelKodEtiketleriniAyarla()
{
    core::TableQuery& basliklar = core::ClientContext::current()->data.stokozelkodaciklama;
    for (int n = 0; n < ozelKodEtiketleri.size(); ++n) {
        // The headings count from 1, so label 0 takes CHOZELKOD1. An unopened or empty table, or
        // an empty heading, falls back to "Özel Kod 1" and so on.
        const QString b = basliklar.active() && !basliklar.isEmpty() ? basliklar.text(QStringLiteral("CHOZELKOD%1").arg(n + 1))
                                                                     : QString();
        ozelKodEtiketleri[n]->setText(b.isEmpty() ? s("Özel Kod %1").arg(n + 1) : b);
    }
}

void Tcaritanimfrm::showEvent(QShowEvent* event)
{
    // The headings are read at each showing rather than once in the constructor, so a window shown
    // again takes them as they are then.
    ozelKodEtiketleriniAyarla();
    CardWindow::showEvent(event);
}

bool Tcaritanimfrm::kartKontrol()
{
    AccountCard& k = kart();
    if (k.yeni())
        core::koduKirp(kodEdit); // a stored code is kept as it stands
    // The checks below look at the record, not at the widgets, so both the bound fields and the
    // hand-bound boxes are read into it first. The new code is trimmed before that, so the record
    // gets the trimmed one.
    baglar().oku(k.degerler());
    kutulariOku();
    QString kolon;
    if (const QString hata = k.zorunluAlanHatasi(kolon); !hata.isEmpty()) {
        scm_mesaj_kritikdur(hata);
        (kolon == QLatin1String("CHKOD") ? kodEdit : unvanEdit)->setFocus();
        return false;
    }
    // A coordinate that is no number would be written as 0 and lose the stored location.
    for (QLineEdit* e : {enlemEdit, boylamEdit})
        if (!koordinat(e->text())) {
            scm_mesaj_kritikdur(QString::fromUtf8(core::kGecersizSayi));
            // The field may be on a page that is not in front, so its page is brought up before
            // the focus goes to it.
            for (int i = 0; i < sayfalar->count(); ++i)
                if (sayfalar->widget(i)->isAncestorOf(e))
                    sayfalar->setCurrentIndex(i);
            e->setFocus();
            return false;
        }
    QList<KopyaUyarisi> uyarilar;
    try {
        // The duplicate check needs the database; if it fails, the save is refused instead of
        // going on unchecked.
        uyarilar = k.kayitKontrol();
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
        return false;
    }
    QWidget* odak = nullptr;
    // scm_onay stands first in the condition, so every question is asked even after a "no". The
    // focus goes to the field of the first one declined, and a single "no" stops the save.
    for (const KopyaUyarisi& u : uyarilar)
        if (!scm_onay(u.soru) && !odak)
            odak = u.kolon == QLatin1String("CHKOD") ? kodEdit : u.kolon == QLatin1String("VERGINO") ? vergiNoEdit : tapdkEdit;
    if (odak) {
        odak->setFocus();
        return false;
    }
    if (!scm_onay(s("Ekrandaki bilgi kaydedilecek onaylıyor musunuz?")))
        return false;
    // The second question comes up only when the code was changed; otherwise the first
    // confirmation is enough.
    return !k.kodDegistiMi() || scm_onay(s("Cari kart kodunu değiştiriyorsunuz. Emin misiniz?"));
}

bool Tcaritanimfrm::pickerTusu(QLineEdit* alan, bool f2)
{
    // F2 opens the picker with no code and hizli off; Enter hands over the typed code with hizli
    // on. The key counts as handled even when nothing is picked, and then the record and the
    // changed mark stay as they were.
    const QString kod = f2 ? QString() : alan->text();
    AccountCard& k = kart();
    if (alan == anaKodEdit) {
        const qint64 id = cariSec(kod, !f2, k.anaCariId());
        if (id <= 0)
            return true;
        k.setAnaCari(true, id);
        anaCariGoster();
        faturaAdresEdit->setFocus();
    } else if (alan == fiyatListeKodEdit) {
        const qint64 id = fiyatListesiSec(kod, !f2);
        if (id <= 0)
            return true;
        k.setFiyatListe(id);
        fiyatListeleriniGoster();
    } else {
        const qint64 id = alisFiyatListesiSec(kod, !f2);
        // Unlike in the two branches above, only 0 means nothing was picked, because a negative id
        // is a real choice here.
        if (id == 0)
            return true;
        k.setAlisListe(id < 0 ? 0 : id); // -1: the row "<Alış Fiyat Listesi>"
        fiyatListeleriniGoster();
    }
    // The displays were refilled with setText, which does not emit textEdited, so the change is
    // marked by hand.
    degisti();
    return true;
}

bool Tcaritanimfrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == kodEdit && event->type() == QEvent::FocusIn && !kart().yeni())
        return QWidget::eventFilter(watched, event); // the F9 hint belongs to new cards
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // Only a modal card closes from here, with result 1; otherwise Esc goes on to the base.
        if (watched == kodEdit && k->key() == Qt::Key_Escape && modalMi()) {
            done(1);
            return true;
        }
        // F9 is taken on a stored card too, where sonrakiKod returns without touching the code.
        if (watched == kodEdit && k->key() == Qt::Key_F9) {
            sonrakiKod();
            return true;
        }
        // These keys are answered before the base sees them, so Enter in a picker field looks up
        // the code first.
        for (QLineEdit* alan : {anaKodEdit, fiyatListeKodEdit, alisListeKodEdit})
            if (watched == alan && k->modifiers() == Qt::NoModifier && (enter || k->key() == Qt::Key_F2))
                return pickerTusu(alan, k->key() == Qt::Key_F2);
    }
    return CardWindow::eventFilter(watched, event);
}

void Tcaritanimfrm::sonrakiKod()
{
    if (!kart().yeni())
        return;
    QString kod;
    try {
        // The search counts only cards of the three account kinds and gets the text already typed
        // as its last argument.
        kod = core::kartkodu_yeni(QStringLiteral("CHKOD"), QStringLiteral("chtanim"),
                            s("and (CHMUSTERITIP='Alıcı' or CHMUSTERITIP='Satıcı' or CHMUSTERITIP='Alıcı+Satıcı')"),
                            kodEdit->text());
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
        return;
    }
    // Without a found code the field keeps what the user typed.
    if (kod.isEmpty()) {
        scm_mesaj2_tamam(s("Son kod numarası bulunamadı. Açık kart yok, ya da biçimi uyuşmuyor"), 2, this);
        return;
    }
    kodEdit->setText(kod);
    // The proposed code is left selected, so typing replaces it at once.
    kodEdit->selectAll();
    degisti();
}

void Tcaritanimfrm::ekAciklamalar()
{
    QStringList yeni;
    // The texts reach the card only if the dialog was accepted, and the card is marked only if
    // setEkAciklamalar returns true.
    if (core::caritanimekaciklama_ac(QString(), s("Ek Açıklama Alanları"), kart().ekAciklamalar(), yeni) &&
        kart().setEkAciklamalar(yeni))
        degisti();
}

void Tcaritanimfrm::ekFaturaAdresleri()
{
    // The addresses are opened by the card's id, so a new card is passed over.
    if (!kart().yeni())
        carifaturaadresfrm().adresleriAc(kartId());
}

void Tcaritanimfrm::webGirisBilgileri()
{
    Tveltwebayarfrm& d = veltwebayarfrm();
    // The title is read from the table by id, so it shows the stored name even while the name
    // field holds an unsaved edit.
    const QString baslik = kart().connection().scalar(QStringLiteral("SELECT CHUNVAN FROM chtanim WHERE ID=?"), {kartId()}).toString();
    if (d.girisBilgileriDuzelt(kart().webKullaniciAdi(), kart().webParola(), baslik))
        kart().setWebGiris(d.kullaniciAdi(), d.parola());
}

bool Tcaritanimfrm::baskaKarttanYukle()
{
    if (!kart().yeni())
        return false;
    const qint64 id = cariSec(QString(), false, 0);
    if (id <= 0)
        return false;
    // When the copy fails, the window goes back to an empty card after the message.
    if (!kart().kopyala(id)) {
        scm_mesaj_kritikdur(s("Kart bulunamadı!"));
        yeniKart();
        return false;
    }
    // The copy changes only the record, so the bound fields, the SM combo and the hand-bound boxes
    // are each filled from it again.
    baglar().doldur(kart().degerler());
    if (kart().smVar())
        core::sm_combodoldur(smPanel(), smCombo(), int(kart().deger(QStringLiteral("SM")).toLongLong()));
    kutulariDoldur();
    dugmeleriAyarla();
    // Filling the widgets from code does not set off the handlers that mark a change, so the
    // copied card is marked as unsaved here.
    setDegisiklikVar(true);
    return true;
}

bool Tcaritanimfrm::hareketleriAktar()
{
    // The transfer needs a stored card and the right to edit cards; it stops silently without
    // either.
    if (kart().yeni() || !core::yetki_kartduzeltme(QStringLiteral("CARITANIM")))
        return false;
    if (!scm_onay(s("Cari kartın tüm hareketlerini başka bir cari hesaba aktarmak istediğinize emin misiniz?")))
        return false;
    const qint64 hedef = cariSec(QString(), false, 0);
    if (hedef <= 0)
        return false;
    // The wait display is already up during the second question, so the declined path has to close
    // it as well.
    scm_bekleme_goster();
    if (!scm_onay(s("Cari kart üzerindeki tüm cari hareketler ve bakiyeler, faturalar, stok hareketleri, sipariş ve "
                    "ziyaret girişleri aktarılacak. Bu işlemin geri dönüşü yoktur. Emin misiniz?"))) {
        scm_bekleme_kapat();
        return false;
    }
    // The second "yes" is the last stop before the transfer. On failure the text shown comes from
    // the card's aktarmaHatasi.
    const bool tamam = kart().hareketleriAktar(hedef);
    scm_bekleme_kapat();
    scm_mesaj_kritikdur(tamam ? s("Cari kart üzerindeki tüm hareket ve işlemler aktarıldı") : kart().aktarmaHatasi());
    return tamam;
}

} // namespace accounts
