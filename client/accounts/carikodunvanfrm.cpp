// The account code/title table's widgets and their binding: the list query and its columns from
// cari_kod_unvan, the grouping grid of the platform, the bulk walk of toplu_kart_islemi and the
// group memberships of card_memberships; every other window is reached through an opener.
#include "accounts/carikodunvanfrm.h"

#include "accounts/account_map.h"
#include "accounts/card_memberships.h"
#include "accounts/cari_kod_unvan.h"
#include "kayit_dosyasi.h"
#include "liste_araclari.h"

#include "bind_dbu.h"
#include "bind_msg.h"
#include "bind_scm.h"
#include "client_context.h"
#include "db_error.h"
#include "field_binding.h"
#include "form_openers.h"
#include "formliste.h"
#include "grid_sheet.h"
#include "kayit_dosyasi.h"
#include "query.h"
#include "toplu_kart_islemi.h"
#include "u_genel_bilgi.h"
#include "u_sec_fiyat.h"
#include "u_sec_grup.h"
#include "u_yetki.h"

#include "db/connection.h"
#include "grid/grid_export.h"
#include "grid/grid_model.h"
#include "grid/group_model.h"
#include "grid/group_view.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace accounts {
namespace {

QString u8(const char* t) { return QString::fromUtf8(t); }

// Dereferenced without a test, so a client context must be current before this window is created
// or used.
core::ClientContext& baglam() { return *core::ClientContext::current(); }
db::Connection& firma() { return baglam().data.FirmaConnection; }

constexpr const char* kListeBos = "Giriş Seçilmedi ya da Liste Boş";

} // namespace

Tcarikodunvanfrm::Tcarikodunvanfrm(QWidget* parent) : core::KartListesiPenceresi(parent)
{
    setObjectName(QStringLiteral("carikodunvanfrm"));
    setWindowTitle(u8("Cari Kod Ünvan Tablosu"));
    // The centre condition is fixed for the window's life: a new login needs a new window.
    const core::LoginValues& giris = baglam().login();
    const CariKodUnvanSorgusu s =
        cariKodUnvanSorgusu(chtanimAlanlari(firma()), giris.merkezCalismaSekli(), giris.sorumlulukMerkezi());
    sorgu_ = s.satirlar;
    sorguDegerleri_ = s.degerler;
    // Only created here; the rows are read when sorguyuAc gives it the stored text and values and
    // opens it.
    liste_ = std::make_unique<core::Query>(firma());

    // The pickers and the browser call are held as replaceable callables. The methods below go
    // through these members, so a replacement set after construction takes effect at the next use.
    ozelKodSecici = [](int liste, const QString& ilk, QString& kod) { return sec_ozelkod(liste, ilk, kod); };
    fiyatListesiSecici = [] { return sec_fiyatlistesi(QString(), false, false); };
    grupSecici = [] { return sec_grup(0, QString(), false, false); };
    gezgin = [](const QUrl& adres) { return QDesktopServices::openUrl(adres); };

    arayuzKur();
    menuKur();
    pencereyiBagla();
}

const QStringList& Tcarikodunvanfrm::sorguMetni() const { return sorgu_; }

void Tcarikodunvanfrm::arayuzKur()
{
    modelleriKur(cariKodUnvanSutunlari(), QStringLiteral("CHKOD"));
    const int bakiye = model->defColumnOfField(QStringLiteral("BAKIYE"));
    // The balance is summed twice: once for the whole list in the footer and once for each group
    // in its own row.
    gruplar->setSummary(bakiye, grid::SummaryPosition::Footer, grid::Summary::Sum);
    gruplar->setSummary(bakiye, grid::SummaryPosition::GroupRow, grid::Summary::Sum);
    gruplar->setSummaryFormat(bakiye, QStringLiteral(",0.00"));

    izgara = new grid::GroupGrid(this);
    izgara->setModels(model, gruplar);
    izgara->setGroupByBoxVisible(true);
    gorunum = izgara->view();
    cerceveKur(izgara);
}

void Tcarikodunvanfrm::menuKur()
{
    menu = new QMenu(this);
    menu->setDefaultAction(oge(menu, "Cari Kart Tanımı", [this] { kartTanimi(); }));
    oge(menu, "Cari Kart Hareket Detayı", [this] { hareketDetayi(); }, QKeySequence(Qt::CTRL | Qt::Key_D));
    QMenu* lokasyon = menu->addMenu(QStringLiteral("Fiziksel Lokasyon"));
    // Ctrl+H is shown here, but the window gives the key to the calculator.
    QAction* harita = oge(lokasyon, "Seçili Kartı/Kartları Harita Üzerinde Göster", [this] { haritadaGoster(0); });
    harita->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    // With this context the shortcut answers only while the menu itself has the focus, so it does
    // not compete with eventFilter, which handles Ctrl+H for the window.
    harita->setShortcutContext(Qt::WidgetShortcut);
    QMenu* ozelKodlu = lokasyon->addMenu(u8("Seçili Kartı/Kartları Harita Üzerinde Göster (Özel Kod İle)"));
    // n is captured by value, because the action fires long after the loop has ended;
    // haritadaGoster takes 1 to 5 as the special code's number and 0 as the plain map.
    for (int n = 1; n <= 5; ++n)
        connect(ozelKodlu->addAction(u8("Özel Kod %1").arg(n)), &QAction::triggered, this, [this, n] { haritadaGoster(n); });
    oge(lokasyon, "GPS Lokasyon Etiketini Kaldır", [this] { lokasyonEtiketiKaldir(); });
    oge(menu, "Web Adresini Ziyaret Et", [this] { webAdresiniZiyaretEt(); });
    oge(menu->addMenu(QStringLiteral("E-Posta Gönder")), "E-Posta Gönder", [this] { epostaGonder(); });
    oge(menu, "SMS Gönder", [this] { smsGonder(); });
    QMenu* ekstre = menu->addMenu(u8("Ekstre Yazdır"));
    ekstre->addAction(u8("Ekstre Yazdır"))->setEnabled(false);
    ekstre->addAction(u8("Kalem Ayrıntılı Ekstre Yazdır"))->setEnabled(false);
    // The number picks the letter in mektupYazdir: 0 and 1 are the two reconciliation letters, 2
    // is the formal notice.
    oge(ekstre, "Mütabakat Yazdır", [this] { mektupYazdir(0); });
    oge(ekstre, "Mütabakat 2 Yazdır", [this] { mektupYazdir(1); });
    oge(ekstre, "İhtarname Yazdır", [this] { mektupYazdir(2); });
    menu->addSeparator();
    QMenu* ozelKod = menu->addMenu(u8("Özel Kodunu Değiştir"));
    for (int n = 1; n <= 5; ++n)
        connect(ozelKod->addAction(u8("Özel Kod %1 Değiştir").arg(n)), &QAction::triggered, this,
                [this, n] { ozelKodDegistir(n); });
    QMenu* aktif = menu->addMenu(u8("Aktif / Pasif Durumunu Düzenle"));
    oge(aktif, "Seçili Kartları Aktif Olarak Değiştir", [this] { aktifPasifAyarla(1); });
    oge(aktif, "Seçili Kartları Pasif Olarak Değiştir", [this] { aktifPasifAyarla(0); });
    QMenu* fiyat = menu->addMenu(u8("Fiyat Liste Bağlantılarını Düzenle"));
    oge(fiyat, "Seçili Kartları Fiyat Listesine Bağla", [this] { fiyatListesineBagla(); });
    oge(fiyat, "Seçili Kartların Fiyat Listesi Bağlantısını Kaldır", [this] { fiyatListesiBaglantisiniKaldir(); });
    QMenu* iskonto = menu->addMenu(u8("Kalem İskonto Kullanım Durumunu Değiştir"));
    for (int n = 1; n <= 3; ++n) {
        QMenu* m = iskonto->addMenu(u8("Kalem İskonto %1 Kullanımını Değiştir").arg(n));
        connect(m->addAction(u8("Kullanılıyor")), &QAction::triggered, this, [this, n] { kalemIskontoAyarla(n, 1); });
        connect(m->addAction(u8("Kullanılmıyor")), &QAction::triggered, this, [this, n] { kalemIskontoAyarla(n, 0); });
    }
    oge(menu, "Terminal Bilgi Alanını Düzelt", [this] { terminalBilgiDuzelt(); });
    menu->addSeparator();
    oge(menu, "Kartı İçeren Grupları Göster", [this] { kartGruplari(); });
    QMenu* grup = menu->addMenu(u8("Seçili Kartları Gruba Ekle"));
    oge(grup, "Seçili Kartları Gruba Ekle", [this] { grubaEkle(); });
    oge(grup, "Seçili Kartları Gruptan Sil", [this] { gruptanSil(); });
    oge(menu, "Cari Özel Fiyatları Düzenle", [this] { ozelFiyatlar(); });
    listeOgeleriniEkle(u8("Yeni Cari Kart"));
}

// List

void Tcarikodunvanfrm::sorguyuAc()
{
    // Detached before the query is reopened, so that the model does not read rows from a dataset
    // that is being replaced. It is attached again below even if the open failed, and the search
    // is applied anew to whatever was read.
    model->setDataset(nullptr);
    liste_->SQL = sorgu_;
    liste_->params = sorguDegerleri_;
    try {
        liste_->open();
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
    }
    model->setDataset(liste_.get());
    aramaUygula();
}

// Reloads the list and places the cursor. With satiriKoru the row's position is kept, not its
// card: source row 7 is shown again as row 7, whichever card the new result has there. Without it
// the cursor goes to the first row.
void Tcarikodunvanfrm::yenidenYukle(bool satiriKoru)
{
    // Taken before sorguyuAc, since the model is emptied and refilled there.
    const int kayit = satiriKoru ? mevcutKaynak() : -1;
    sorguyuAc();
    // A row number that no longer exists is dropped: the grid stays on its first row.
    if (kayit < 0 || kayit >= model->sourceRowCount() || !gorunum->revealSourceRow(kayit))
        gorunum->setCurrentRow(0);
}

void Tcarikodunvanfrm::listeyiYenile()
{
    // sorguyuAc turns a database error into a message, so the wait note is closed after a failed
    // read too.
    scm_bekleme_goster();
    yenidenYukle(true);
    scm_bekleme_kapat();
}

// These are row numbers of the dataset, not of the grouped and sorted view. They hold only until
// the next reload, so longer work should collect the card IDs first.
QList<int> Tcarikodunvanfrm::seciliKaynaklar() const { return gorunum->selectedSourceRows(); }

// Gives one text per selected card, the ID, a bar and the card's line, as in "42|...". Readers
// split it with dbu_strparam: part 1 is the ID and part 2 the line shown to the user.
QStringList Tcarikodunvanfrm::seciliKartlar() const
{
    QStringList out;
    for (int k : seciliKaynaklar())
        out << QString::number(db::Dataset::toInteger(model->value(k, QStringLiteral("ID")))) + u'|'
                   + core::kartSatiri(deger(k, "CHKOD"), deger(k, "CHUNVAN"));
    return out;
}

// Single operations

void Tcarikodunvanfrm::kartTanimi()
{
    if (mevcutKartVar())
        core::caritanim_kartac(mevcutId());
}

void Tcarikodunvanfrm::hareketDetayi()
{
    if (mevcutKartVar())
        core::caridetay_ac(mevcutId());
}

bool Tcarikodunvanfrm::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::KeyPress || olay->type() == QEvent::ShortcutOverride) {
        const auto* k = static_cast<QKeyEvent*>(olay);
        // The modifiers are compared for equality, so Ctrl+Shift+H is not taken here and goes on
        // to the base class. Both stages of the key return true, which keeps the base class from
        // handling Ctrl+H a second time.
        if (k->key() == Qt::Key_H && k->modifiers() == Qt::ControlModifier) {
            if (olay->type() == QEvent::ShortcutOverride)
                olay->accept(); // comes back as a key press, before the menu's shortcut
            else
                haritadaGoster(0);
            return true;
        }
    }
    return KartListesiPenceresi::eventFilter(nesne, olay);
}

// Shows the selected cards on the map; 0 asks for the plain map, another number for the map with
// that special code.
void Tcarikodunvanfrm::haritadaGoster(int ozelKodNo)
{
    QStringList idler;
    for (const QString& satir : seciliKartlar())
        idler << dbu_strparam(satir, 1, QStringLiteral("|"));
    if (ozelKodNo == 0)
        harita_carilerac(idler);
    else
        harita_carilerozelkodluac(idler, ozelKodNo);
}

void Tcarikodunvanfrm::webAdresiniZiyaretEt()
{
    if (!mevcutKartVar())
        return;
    const QString web = deger(mevcutKaynak(), "WEB");
    if (web.isEmpty()) {
        scm_mesaj_kritikdur(u8("Seçili Kart İçin Web Adresi Belirtilmemiş"));
        return;
    }
    if (!scm_onay(u'\'' + web + u8("' web bağlantısı ziyaret edilecek. Devam Edilsin mi?")))
        return;
    // Only a web address reaches the system; a path, a program or another scheme never does.
    const QUrl adres = webAdresi(web);
    // The address is tested first, so gezgin is not called for an invalid one. A refused address
    // and a browser that failed to open give the same message.
    if (!adres.isValid() || !gezgin(adres))
        scm_mesaj_kritikdur(u8("Gezgin Nesnesine Erişim Hatası"));
}

// Collects the e-mail fields of all selected cards, not just the current one, and hands the
// recipients over before the mail window opens.
void Tcarikodunvanfrm::epostaGonder()
{
    QStringList degerler;
    for (int k : seciliKaynaklar())
        degerler << deger(k, "EPOSTA");
    msg_ayar_SMTP_alicilist(epostaAdresleri(degerler));
    msg_ac_mailgonder();
}

void Tcarikodunvanfrm::smsGonder() { scm_mesaj_tamam(u8("SMS Kredisi İçin VELT'den Bilgi Alın")); }

void Tcarikodunvanfrm::kartGruplari()
{
    if (mevcutKartVar())
        core::kartgruplari_ac(0, mevcutId());
}

void Tcarikodunvanfrm::ozelFiyatlar()
{
    if (mevcutKartVar())
        core::kartozelfiyatlandirma_ac(mevcutId());
}

void Tcarikodunvanfrm::yeniKart() { core::caritanim_ac(); }

void Tcarikodunvanfrm::kolonlariDuzenle()
{
    // The two lists run in parallel: item i stands for model column kIlkOgeSutunu + i. An entry
    // added to kolonOgeleri in another order than the model's columns would switch the wrong
    // column.
    const QList<KolonOgesi>& ogeler = kolonOgeleri();
    QStringList metinler;
    QList<int> sutunlar;
    for (int i = 0; i < ogeler.size(); ++i) {
        metinler << u8(ogeler[i].oge);
        sutunlar << kIlkOgeSutunu + i;
    }
    // False means the choice was not accepted, and the grid is left as it is.
    if (!core::kolonlariSec(model, metinler, sutunlar))
        return;
    gorunum->reapplyColumns();
    aramaUygula();
}

void Tcarikodunvanfrm::exceleKaydet()
{
    const QString dosya = core::kayitDosyasiSor(this, QStringLiteral("Excel'e Kaydet"), u8("VELT Cari Kod Ünvan Tablosu"),
                                                u8("Excel Dökümanı (*.xlsx)"), QStringLiteral("xlsx"));
    if (dosya.isEmpty())
        return;
    // Starts as the file name, so the message still names the file if the writer fails without
    // setting a text of its own.
    QString hata = dosya;
    if (!dbu::writeShownTableFile(grid::shownTable(*gorunum), dosya, &hata))
        scm_mesaj_kritikdur(QStringLiteral("Dosya kaydedilemedi (") + hata + u')');
}

// Bulk changes

void Tcarikodunvanfrm::topluCalistir(const QString& onay, const std::function<QString(int)>& satir,
                                     const std::function<bool(qint64)>& deyim, bool satiriKoru)
{
    // The common path of the bulk changes. satir builds the line shown for a source row, and deyim
    // receives a card ID, writes that card and tells whether it succeeded. The selection is turned
    // into cards here, before anything is asked or written, so the later reload cannot shift it.
    core::TopluIslem islem;
    islem.onayMetni = onay;
    islem.deyim = deyim;
    // satiriKoru is true only for the special code change; the other bulk changes return to the
    // first row after their reload.
    islem.yenile = [this, satiriKoru] { yenidenYukle(satiriKoru); };
    islem.yenidenCiz = [this] { repaint(); };
    core::topluKartIslemi(core::topluKartlar(*model, seciliKaynaklar(), satir), islem);
}

// Writes one special code to all selected cards. The current row only supplies the starting value
// of the picker.
void Tcarikodunvanfrm::ozelKodDegistir(int kodNo)
{
    // The number becomes part of a column name below, so only 1 to 5, for OZELKOD1 to OZELKOD5,
    // may pass.
    if (kodNo < 1 || kodNo > 5)
        return;
    const QByteArray alan = "OZELKOD" + QByteArray::number(kodNo);
    const QString no = QString::number(kodNo);
    QString kod;
    // The picker numbers its lists from 4 for these codes: code 2 opens list 5 and reads the
    // current value from OZELKOD2.
    if (!ozelKodSecici(3 + kodNo, deger(mevcutKaynak(), alan.constData()), kod))
        return;
    // A null text would be written as NULL; an empty one clears the field.
    if (kod.isNull())
        kod = QStringLiteral("");
    // Tested once before the bulk walk, so a code that does not fit is refused before any card is
    // changed.
    if (!core::metinSigiyor(QStringLiteral("chtanim"), QString::fromLatin1(alan), u8("Özel Kod ") + no, kod))
        return;
    topluCalistir(
        u8("Seçili Kartların Özel Kod ") + no + u8(" Alanları ") + kod + u8(" Olarak Değiştirilecek. Onaylıyor musunuz?"),
        [this, alan, no](int k) {
            // Shows the value each card has now, so the user sees in the list what will be
            // overwritten.
            return core::kartSatiri(deger(k, "CHKOD"), deger(k, "CHUNVAN")) + u8(" hesabı, Özel Kod ") + no + u':'
                   + deger(k, alan.constData());
        },
        [kodNo, kod](qint64 id) { return ozelKodYaz(firma(), id, kodNo, kod); }, true);
}

// The same value chooses the question and is written to the cards: 1 makes them active, 0 passive.
void Tcarikodunvanfrm::aktifPasifAyarla(int aktif)
{
    topluCalistir(aktif ? u8("Seçili Kartlar Aktif Olarak Değiştirilecek. Onaylıyor musunuz?")
                        : u8("Seçili Kartlar Pasif Olarak Değiştirilecek. Onaylıyor musunuz?"),
                  [this](int k) { return core::kartSatiri(deger(k, "CHKOD"), deger(k, "CHUNVAN")); },
                  [aktif](qint64 id) { return aktifYaz(firma(), id, aktif); }, false);
}

void Tcarikodunvanfrm::kalemIskontoAyarla(int iskontoNo, int kullan)
{
    // Three line discounts exist, matching the menu's loop; another number is dropped without a
    // message.
    if (iskontoNo < 1 || iskontoNo > 3)
        return;
    topluCalistir(u8("Seçili Kartlar Kalem İskonto ") + QString::number(iskontoNo)
                      + (kullan ? u8(" Kullanıyor") : u8(" Kullanmıyor")) + u8(" Olarak Değiştirilecek. Onaylıyor musunuz?"),
                  [this](int k) { return core::kartSatiri(deger(k, "CHKOD"), deger(k, "CHUNVAN")); },
                  [iskontoNo, kullan](qint64 id) { return kalemIskontoYaz(firma(), id, iskontoNo, kullan); }, false);
}

// Sets one terminal text on all selected cards. The box opens with the current row's text, which
// after confirmation replaces the differing texts of the other cards as well.
void Tcarikodunvanfrm::terminalBilgiDuzelt()
{
    if (!scm_metinsecim(u8("Terminal Bilgi Alanı"), deger(mevcutKaynak(), "ACIKLAMA2")))
        return;
    // The typed text is fetched by a second call, which is made only after the box was accepted.
    QString metin = scm_ver_metinsecim_sonuc();
    if (metin.isNull())
        metin = QStringLiteral(""); // an empty text clears the field, it does not make it NULL
    // A text with an error stops here, before the question and before any card is written.
    if (const QString hata = terminalBilgiHatasi(metin); !hata.isEmpty()) {
        scm_mesaj_kritikdur(hata);
        return;
    }
    topluCalistir(u8("Seçili Kartların Terminal Bilgi Alanları ") + metin + u8(" Olarak Değiştirilecek. Onaylıyor musunuz?"),
                  [this](int k) {
                      return core::kartSatiri(deger(k, "CHKOD"), deger(k, "CHUNVAN")) + u8(" hesabı, Terminal Bilgi Alanı:")
                             + deger(k, "ACIKLAMA2");
                  },
                  [metin](qint64 id) { return terminalBilgiYaz(firma(), id, metin); }, false);
}

void Tcarikodunvanfrm::lokasyonEtiketiKaldir()
{
    topluCalistir(u8("Seçili Kartların Lokasyon Etiketleri İptal Edilecek. Onaylıyor musunuz?"),
                  [this](int k) {
                      // The coordinates are listed with each card because they are what the change
                      // removes.
                      return core::kartSatiri(deger(k, "CHKOD"), deger(k, "CHUNVAN")) + QStringLiteral(" Enlem:")
                             + deger(k, "GPSENLEM") + QStringLiteral(",Boylam:") + deger(k, "GPSBOYLAM");
                  },
                  [](qint64 id) { return lokasyonKaldir(firma(), id); }, false);
}

void Tcarikodunvanfrm::fiyatListesineBagla()
{
    // 0 means no list was chosen, and the command ends quietly.
    const qint64 secilen = fiyatListesiSecici();
    if (secilen == 0)
        return;
    db::Dataset l;
    firma().query(QStringLiteral("SELECT ID,KOD,ISIM from fiyatliste where ID=?"), l, {secilen});
    // The chosen list is read again, and one that is not found gives 0. It must not go further:
    // fiyatListesiYaz takes 0 as the order to remove the link, so the cards would lose their price
    // list instead of getting one.
    const qint64 listeId = l.isEmpty() ? 0 : l.integer(QStringLiteral("ID"));
    if (listeId == 0) {
        scm_mesaj_kritikdur(u8("Liste Bilgilerine Ulaşılamıyor!"));
        return;
    }
    const QString liste = core::kartSatiri(l.text(QStringLiteral("KOD")), l.text(QStringLiteral("ISIM")));
    topluCalistir(u8("Seçili Kartlar ") + liste + u8(" Fiyat Listesine Bağlanacak. Onaylıyor musunuz?"),
                  [this](int k) { return core::kartSatiri(deger(k, "CHKOD"), deger(k, "CHUNVAN")); },
                  [listeId](qint64 id) { return fiyatListesiYaz(firma(), id, listeId); }, false);
}

void Tcarikodunvanfrm::fiyatListesiBaglantisiniKaldir()
{
    // Removing the link uses the same writer as setting it, with 0 in place of a list ID.
    topluCalistir(u8("Seçili Kartların Fiyat Liste Bağlantıları İptal Edilecek. Onaylıyor musunuz?"),
                  [this](int k) { return core::kartSatiri(deger(k, "CHKOD"), deger(k, "CHUNVAN")); },
                  [](qint64 id) { return fiyatListesiYaz(firma(), id, 0); }, false);
}

// Letters: no centre check and no reload; with merging, sub-accounts (and cards whose main card is
// unset) are left to their main card's letter.
void Tcarikodunvanfrm::mektupYazdir(int hangisi)
{
    // An invalid date is the cancelled picker. The merge question after it has no cancel: "no"
    // goes on with separate letters, and the last way out is the list confirmation.
    const QDate tarih = scm_tarihsecim(u8("Mütabakat Tarihi Seçin"), QDate::currentDate());
    if (!tarih.isValid())
        return;
    const bool birlestir = scm_onay(u8("Mütabakatlar İçin Alt Hesaplar Birleştirilsin mi?"));
    // IDs and lines are gathered in the same order before the confirmation; the printing loop uses
    // only this copy and no longer depends on the grid's selection.
    QList<qint64> idler;
    QStringList satirlar;
    for (int k : seciliKaynaklar()) {
        idler << db::Dataset::toInteger(model->value(k, QStringLiteral("ID")));
        satirlar << core::kartSatiri(deger(k, "CHKOD"), deger(k, "CHUNVAN"));
    }
    if (!scm_listeonay(u8("Seçili Kartlar İçin ") + tarih.toString(QStringLiteral("dd.MM.yyyy"))
                           + u8(" Tarihli Mütabakat Mektubu Yazdırılacak. Onaylıyor musunuz?"),
                       satirlar))
        return;
    auto& h = baglam().openers.carihesap;
    // A reference to the chosen opener, so the choice is made once and not for each card. A value
    // other than 0 or 1 selects the formal notice.
    auto& yazici = hangisi == 0 ? h.mutabakatYazdir : hangisi == 1 ? h.mutabakat2Yazdir : h.ihtarnameYazdir;
    repaint();
    scm_bekleme_goster();
    for (int i = 0; i < idler.size(); ++i) {
        scm_bekleme_goster2(QStringLiteral("Bekleyin (%1/%2)").arg(i + 1).arg(idler.size()));
        const qint64 id = idler.at(i);
        // Only merging needs this look at the main card; without it each selected card gets its
        // own letter.
        if (birlestir) {
            db::Dataset kart;
            // A check that cannot be read is told, not taken for a sub-account's silent skip.
            if (!firma().query(QStringLiteral("SELECT ID,ANACHID from chtanim where ID=?"), kart, {id})) {
                core::beklemeUstundeMesaj(firma().lastError());
                continue;
            }
            // A main card points to itself: card 15 with ANACHID 15 is printed, while card 15 with
            // ANACHID 3 is skipped, as card 3 covers it. A card deleted since the list was read is
            // skipped too.
            if (kart.isEmpty() || kart.isNull(QStringLiteral("ANACHID")) || kart.integer(QStringLiteral("ANACHID")) != id)
                continue;
        }
        // The third argument tells the printer whether sub-accounts are to be merged into this
        // letter, in step with the filter above.
        yazici(id, 1, birlestir ? 1 : 0, tarih);
    }
    scm_bekleme_kapat();
    repaint();
}

void Tcarikodunvanfrm::grubaEkle() { grupDegistir(true); }
void Tcarikodunvanfrm::gruptanSil() { grupDegistir(false); }

// Group changes: no centre check and no reload; each addition reads the next order number and
// inserts in one transaction (CardMemberships), so two users adding at once cannot share one.
void Tcarikodunvanfrm::grupDegistir(bool ekle)
{
    // Read once, before any box opens; the confirmation lines and the loop both work from this
    // copy.
    const QStringList kartlar = seciliKartlar();
    if (kartlar.isEmpty()) {
        scm_mesaj_kritikdur(u8("Hiçbir Cari Kart Seçilmedi"));
        return;
    }
    // The right asked for is that of the group definition, not of the account card, and it is
    // checked before the group picker opens.
    if (!core::yetki_kartduzeltme(QStringLiteral("GRUPTANIM")))
        return;
    // 0 means no group was chosen. The repaint comes before that test, so the window is redrawn
    // after the picker in both cases.
    const qint64 grup = grupSecici();
    repaint();
    if (grup == 0)
        return;
    db::Dataset g;
    firma().query(QStringLiteral("SELECT KOD,ISIM from grup where ID=?"), g, {grup});
    const QString grupAdi = g.isEmpty() ? QString() : g.text(QStringLiteral("ISIM"));
    QStringList satirlar;
    // Part 2 leaves the ID out of the lines the user confirms; the loop below takes part 1 from
    // the same texts.
    for (const QString& k : kartlar)
        satirlar << dbu_strparam(k, 2, QStringLiteral("|"));
    const QString onay = ekle ? u8("Seçili Kartlar ") + grupAdi + u8(" Grubuna Eklenecek, Onaylıyor musunuz?")
                              : u8("Seçili Kartlar ") + grupAdi + u8(" Grubundan Kaldırılacak, Onaylıyor musunuz?");
    if (!scm_listeonay(onay, satirlar))
        return;
    CardMemberships uyelik(firma());
    // Each card ends in exactly one of these three counts, which together make up the closing
    // message.
    int yapilan = 0, atlanan = 0, hatali = 0;
    scm_bekleme_goster();
    const int n = int(kartlar.size());
    for (int i = 0; i < n; ++i) {
        scm_bekleme_goster2((ekle ? u8("Ekleniyor (%1/%2)") : u8("Kaldırılıyor (%1/%2)")).arg(i + 1).arg(n));
        const qint64 id = dbu_strparam(kartlar.at(i), 1, QStringLiteral("|")).toLongLong();
        try {
            if (ekle) {
                // False means the card was already a member; it is counted as skipped, not as an
                // error.
                if (uyelik.ekle(id, grup))
                    ++yapilan;
                else
                    ++atlanan;
            } else if (uyelik.grupta(id, grup)) {
                // Membership is tested first so that a card outside the group is reported as
                // skipped instead of being counted as removed.
                uyelik.cikar(id, grup);
                ++yapilan;
            } else {
                ++atlanan;
            }
        } catch (const core::DbError&) {
            // The error is caught inside the loop, so one failing card does not stop the rest; the
            // additions and removals already made stay.
            ++hatali;
            core::beklemeUstundeMesaj(QStringLiteral("Hata"));
        }
    }
    scm_bekleme_kapat();
    // A zero count gives no text. Three cards added and one already present read "3 Kart Gruba
    // Eklendi. 1 Kart Zaten Gruptaydı. Tamamlandı."
    const auto sayili = [](int adet, const char* metin) { return adet > 0 ? QString::number(adet) + u8(metin) : QString(); };
    const QString mesaj = ekle ? sayili(yapilan, " Kart Gruba Eklendi. ") + sayili(atlanan, " Kart Zaten Gruptaydı. ")
                               : sayili(yapilan, " Kart Gruptan Kaldırıldı. ") + sayili(atlanan, " Kart Zaten Grupta Değildi. ");
    // Cards whose write failed are counted in a stop box: the change was not completed.
    if (hatali > 0)
        scm_mesaj_kritikdur(mesaj + sayili(hatali, ekle ? " Kart Gruba Eklenemedi." : " Kart Gruptan Kaldırılamadı."));
    else
        scm_mesaj_tamam(mesaj + u8("Tamamlandı."));
}

} // namespace accounts
