// The account code/title report's popup actions on cards: special code, price criterion, special
// price list and terminal text of the current, the selected or all listed cards, written card by
// card through the record writer inside the core's bulk walk (the change right once, cards of
// another responsibility centre skipped and counted, one rebuild that keeps the current card);
// and the statement window, the statements and the reconciliation letters through the entries
// of the account transactions area.
#include "accounts/cari_kod_unvan.h"
#include "accounts/carikodunvanraporfrm.h"
#include "accounts/hesap_detay.h"

#include "bind_scm.h"
#include "client_context.h"
#include "data2.h"
#include "db_error.h"
#include "field_binding.h"
#include "formlar.h"
#include "liste_araclari.h"
#include "mesajfrm.h"
#include "onayfrm.h"
#include "query.h"
#include "tarih_girisi.h"
#include "tarihsecciftlifrm.h"
#include "tarihsecteklifrm.h"
#include "textgirteklifrm.h"

#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QLineEdit>
#include <QMenu>

#include <algorithm>
#include <array>

namespace accounts {
namespace {

QString u8(const char* t) { return QString::fromUtf8(t); }

// The pointer is dereferenced untested, so a client context has to exist before an action that
// reaches the database or the openers runs.
core::ClientContext& baglam() { return *core::ClientContext::current(); }

constexpr const char* kListeBos = "Giriş seçilmedi ya da liste boş";
constexpr const char* kListeBosBuyuk = "Giriş Seçilmedi ya da Liste Boş";
constexpr const char* kUzunSurebilir = ", işlem süresi kart sayısına bağlı olarak uzun sürebilir. Devam edilsin mi?";

using Kapsam = Tcarikodunvanraporfrm::Kapsam;

// The three scope items of a group, in their order, with the group's own texts.
void kapsamlar(QObject* sahip, QMenu* m, const std::array<const char*, 3>& metinler, const std::function<void(Kapsam)>& islev)
{
    // A scope's position here is also the position of its text in metinler, so both have to keep
    // the same order. The lambda copies islev, i and k because the menu action outlives this call.
    // A null text leaves its scope out: kKart ends in nullptr, so its groups get two items and
    // none for all listed cards.
    const Kapsam k[] = {Kapsam::Bu, Kapsam::Secili, Kapsam::Tumu};
    for (int i = 0; i < 3; ++i)
        if (metinler[i])
            QObject::connect(m->addAction(u8(metinler[i])), &QAction::triggered, sahip, [islev, i, k] { islev(k[i]); });
}

const std::array<const char*, 3> kKartin{"Bu Kartın", "Seçili Kartların", "Listelenen Tüm Kartların"};
const std::array<const char*, 3> kKarti{"Bu Kartı", "Seçili Kartları", "Listelenen Tüm Kartları"};
const std::array<const char*, 3> kKart{"Bu Kart", "Seçili Kartlar", nullptr};

} // namespace

void Tcarikodunvanraporfrm::ekIslemlerKur(QMenu* ek)
{
    QMenu* ozel = ek->addMenu(u8("Özel Kodunu Değiştir"));
    // The five menus are kept in the order 1 to 5, so basliklariUygula finds the menu of code n at
    // index n - 1 and can retitle it when the captions are read again.
    for (int n = 1; n <= 5; ++n) {
        QMenu* m = ozel->addMenu(rapor_.ozelKodBasligi(n));
        oge.ozelKodDegistir << m;
        kapsamlar(this, m, kKartin, [this, n](Kapsam k) { ozelKodDegistir(n, k); });
    }
    QMenu* fiyat = ek->addMenu(u8("Fiyat Kriterini Değiştir"));
    // The criterion is passed and stored from 0 while the item counts from 1: "Fiyat 2 Olarak
    // Ayarla" hands 1 to fiyatKriteriDegistir.
    for (int k = 0; k < 3; ++k)
        kapsamlar(this, fiyat->addMenu(QStringLiteral("Fiyat %1 Olarak Ayarla").arg(k + 1)), kKarti,
                  [this, k](Kapsam kapsam) { fiyatKriteriDegistir(k, kapsam); });
    QMenu* liste = ek->addMenu(u8("Özel Fiyat Listesi Tanımını Değiştir"));
    kapsamlar(this, liste->addMenu(u8("Özel Fiyat Listesi Belirle")), kKart, [this](Kapsam k) { ozelFiyatListesiBelirle(k); });
    kapsamlar(this, liste->addMenu(u8("Özel Fiyat Liste Bağlantısını Sil")), kKart,
              [this](Kapsam k) { ozelFiyatListesiBaglantisiniSil(k); });
    QMenu* terminal = ek->addMenu(u8("Terminal Bilgi Alanını Düzelt"));
    kapsamlar(this, terminal, kKartin, [this](Kapsam k) { terminalBilgiDuzelt(k); });
    // F6 edits the current card's terminal text from anywhere in the window.
    QAction* buKart = terminal->actions().first();
    // The first action is the single-card item because kapsamlar adds the scopes with Bu in front;
    // another order there would put F6 on a bulk change. The action is also added to the window
    // itself, since the shortcut context looks at the focus within the widgets that hold the
    // action, and a closed menu has none.
    buKart->setShortcut(QKeySequence(Qt::Key_F6));
    buKart->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(buKart);
}

// The statements of the listed cards; the due-date statements have no action.
void Tcarikodunvanraporfrm::ekstreMenusuKur(QMenu* ekstre)
{
    // The number picks the statement in ekstreYazdir: 2 is built and previewed by this class, 0
    // and 1 go through the entries of the account transactions area. The menu order does not
    // follow the numbers.
    kapsamlar(this, ekstre->addMenu(u8("Hesap Detay")), kKartin, [this](Kapsam k) { ekstreYazdir(2, k); });
    kapsamlar(this, ekstre->addMenu(u8("Devreden Bakiyeli Hesap Eskstresi")), kKartin, [this](Kapsam k) { ekstreYazdir(0, k); });
    kapsamlar(this, ekstre->addMenu(u8("Kalem Ayrıntılı Hesap Detay")), kKartin, [this](Kapsam k) { ekstreYazdir(1, k); });
    kapsamlar(this, ekstre->addMenu(u8("Mütabakat Yazdır")), kKartin, [this](Kapsam k) { mutabakatYazdir(k); });
    ekstre->addSeparator();
    ekstre->addAction(u8("Vade Ekstresi İncele"))->setEnabled(false);
    ekstre->addMenu(u8("Vade Ekstresi (Excel'e Gönder)"))->setEnabled(false);
}

// Guards and scopes

bool Tcarikodunvanraporfrm::satirVar()
{
    // liste_ is null until a build creates the query, so the pointer is tested before the count.
    if (liste_ && liste_->recordCount() > 0)
        return true;
    notBasarisiz(u8(kListeBos));
    return false;
}

bool Tcarikodunvanraporfrm::mevcutVar(const char* metin)
{
    // An ID of 0 stands for "no card": mevcutId returns it when the grid has no current row.
    if (mevcutId() != 0)
        return true;
    notBasarisiz(u8(metin));
    return false;
}

bool Tcarikodunvanraporfrm::kapsamKorumasi(Kapsam kapsam, const char* buKartMetni)
{
    // A single-card action needs a current row, the wider scopes only a list with rows. With rows
    // listed but none selected, Secili passes this guard and kapsamKartlari then returns an empty
    // list.
    return kapsam == Kapsam::Bu ? mevcutVar(buKartMetni) : satirVar();
}

QList<qint64> Tcarikodunvanraporfrm::kapsamIdleri(Kapsam kapsam) const
{
    QList<qint64> idler;
    for (const core::TopluKart& k : kapsamKartlari(kapsam))
        idler << k.id;
    return idler;
}

// The cards of a scope with their centres, in list order.
QList<core::TopluKart> Tcarikodunvanraporfrm::kapsamKartlari(Kapsam kapsam) const
{
    // Collects row numbers of the dataset, not of the grid. The two can differ, so positions taken
    // from the grid go through sourceRow before the values are read.
    QList<int> satirlar;
    if (kapsam == Kapsam::Bu) {
        if (izgara->currentSourceRow() >= 0)
            satirlar << izgara->currentSourceRow();
    } else if (kapsam == Kapsam::Secili) {
        QList<int> gorunen;
        for (const QModelIndex& i : izgara->selectionModel()->selectedRows())
            gorunen << i.row();
        // The selection model gives no promise about the order of its rows, so they are sorted
        // while they are still grid positions. Rows picked as 5 and then 2 are handled as 2, 5,
        // the order the user sees; sorting after the mapping would give the dataset's order
        // instead.
        std::sort(gorunen.begin(), gorunen.end());
        for (int v : gorunen)
            satirlar << model->sourceRow(v);
    } else {
        // Walks the rows the grid shows, from top to bottom, so the bulk action follows the order
        // on the screen.
        for (int v = 0; v < model->rowCount(); ++v)
            satirlar << model->sourceRow(v);
    }
    return core::topluKartlar(*model, satirlar, [this](int r) { return model->text(r, QStringLiteral("CHUNVAN")); });
}

QString Tcarikodunvanraporfrm::unvan(qint64 id) const
{
    // Searches the loaded rows one by one and returns an empty text when the card is not among
    // them. The callers fetch the title before they write, because the rebuild after the write
    // refills the list and an active filter may have dropped the card by then.
    for (int r = 0; r < model->sourceRowCount(); ++r)
        if (db::Dataset::toInteger(model->value(r, QStringLiteral("ID"))) == id)
            return model->text(r, QStringLiteral("CHUNVAN"));
    return {};
}

// Writes

void Tcarikodunvanraporfrm::chtanimYaz(qint64 id, const QString& alan, const QVariant& deger)
{
    // The record writer is shared through the client context and gathers fields before it writes.
    // Its lists are therefore reset first, one field is added, and chtanimDuzelt then writes the
    // card; skipping the reset could carry fields of an earlier edit into this card.
    core::Tdata2& d = baglam().data2;
    d.listeleriSifirla();
    // The type of the value chooses the call: a QString goes in as text, everything else through
    // toInt. A caller with a fractional number would lose the fraction here, so this helper suits
    // whole numbers and texts.
    if (deger.metaType().id() == QMetaType::QString)
        d.duzeltAlanA(alan, deger.toString());
    else
        d.duzeltAlanN(alan, deger.toInt());
    d.chtanimDuzelt(id);
}

bool Tcarikodunvanraporfrm::kartlaraYaz(Kapsam kapsam, const QString& onay, const std::function<void(qint64)>& yaz,
                                        const QString& basari)
{
    // The walk itself lives in topluKartIslemi; this method supplies its steps as callbacks. The
    // confirmation text, the write and the cards are settled by the caller, so the special code,
    // price and terminal changes all share the same treatment of errors and the same rebuild.
    core::TopluIslem islem;
    // An empty text means that no question is asked and the walk goes ahead. The single-card
    // changes rely on this.
    islem.onay = [onay] { return onay.isEmpty() || core::onayfrm().onayIste(onay); };
    // A failed write is told as "Hata" by the walk, which goes on with the next card.
    islem.deyim = [yaz](qint64 id) {
        // Only a database error is turned into false for the walk; another exception type would
        // leave the walk and this method.
        try {
            yaz(id);
            return true;
        } catch (const core::DbError&) {
            return false;
        }
    };
    islem.yenile = [this] { raporuOlustur(); };
    islem.yenidenCiz = [this] { repaint(); };
    const core::TopluSonuc sonuc = core::topluKartIslemi(kapsamKartlari(kapsam), islem);
    // False means the walk did not take place. True does not promise that every card was written:
    // when some were skipped or failed the method still returns true, but the success note is left
    // out so that it cannot contradict the result.
    if (!sonuc.yapildi)
        return false;
    if (sonuc.hepsiIslendi() && !basari.isEmpty())
        notBasarili(basari);
    return true;
}

void Tcarikodunvanraporfrm::fiyatKriteriAyarla(qint64 id, int k) { chtanimYaz(id, QStringLiteral("FIYATKRITERI"), k); }

void Tcarikodunvanraporfrm::ozelKodDegistir(int n, Kapsam kapsam)
{
    // Asks for a filled list in every scope, before the code picker opens.
    if (n < 1 || n > 5 || !satirVar())
        return;
    QString t;
    // The picker numbers the account codes from 4 on: code 1 asks for 4 and code 5 for 8.
    // ozelKodSuzgeci uses the same shift, so both have to change together.
    if (!baglam().openers.ozelkodseckucuk.ozelKodSec(3 + n, &t))
        return;
    if (t.isNull())
        t = QStringLiteral("");
    QString onay, basari;
    switch (kapsam) {
    // One card is changed without a question, so onay stays empty in this case and only the
    // success text is set.
    case Kapsam::Bu: basari = u8("Seçili kart ") + t + u8(" grubuna taşındı"); break;
    case Kapsam::Secili:
        onay = u8("Seçili kartlar toplu olarak ") + t + u8(" grubuna taşınacak, onaylıyor musunuz?");
        basari = u8("Seçili kartlar ") + t + u8(" grubuna taşındı");
        break;
    case Kapsam::Tumu:
        onay = u8("Listelenen tüm kartlar toplu olarak ") + t + u8(" grubuna taşınacak, onaylıyor musunuz?");
        basari = u8("Listelenen tüm kartlar ") + t + u8(" grubuna taşındı");
        break;
    }
    const QString alan = QStringLiteral("OZELKOD%1").arg(n);
    // The length is checked once against the target column before the walk starts, so a text that
    // does not fit stops the action before a card has been written. For n = 3 the column is
    // OZELKOD3.
    if (!core::metinSigiyor(QStringLiteral("chtanim"), alan, rapor_.ozelKodBasligi(n), t))
        return;
    kartlaraYaz(kapsam, onay, [this, alan, t](qint64 id) { chtanimYaz(id, alan, t); }, basari);
}

void Tcarikodunvanraporfrm::fiyatKriteriDegistir(int k, Kapsam kapsam)
{
    if (k < 0 || k > 2 || !kapsamKorumasi(kapsam, kListeBosBuyuk))
        return;
    const QString fiyat = QStringLiteral("Fiyat %1").arg(k + 1);
    QString onay, basari;
    switch (kapsam) {
    // The title is read now, while the list still holds the card; kartlaraYaz rebuilds the report
    // before it shows this text.
    case Kapsam::Bu: basari = unvan(mevcutId()) + u8(" ünvanlı cari kartın fiyat kriteri değiştirildi"); break;
    case Kapsam::Secili:
        onay = u8("Seçili kartların fiyat kriterleri toplu olarak ") + fiyat + u8(" grubuna alınacak, onaylıyor musunuz?");
        basari = u8("Seçili kartların fiyat kriterleri ") + fiyat + u8(" grubuna taşındı");
        break;
    case Kapsam::Tumu:
        onay = u8("Listelenen tüm kartların fiyat kriterleri ") + fiyat + u8(" grubuna taşınacak, onaylıyor musunuz?");
        basari = u8("Listelenen tüm kartların fiyat kriterleri ") + fiyat + u8(" grubuna taşındı");
        break;
    }
    kartlaraYaz(kapsam, onay, [this, k](qint64 id) { fiyatKriteriAyarla(id, k); }, basari);
}

void Tcarikodunvanraporfrm::ozelFiyatListesiBelirle(Kapsam kapsam)
{
    // The price list menus offer no item for all listed cards, and the method refuses that scope
    // as well, so the texts below need to cover just two cases.
    if (kapsam == Kapsam::Tumu || !kapsamKorumasi(kapsam, kListeBosBuyuk))
        return;
    // The chooser is a replaceable function that the constructor sets to the price list selection.
    // Zero or less counts as no choice and ends the action without a write.
    const qint64 liste = fiyatListesiSecici();
    if (liste <= 0)
        return;
    QString onay, basari;
    if (kapsam == Kapsam::Bu) {
        basari = unvan(mevcutId()) + u8(" ünvanlı cari kartın fiyat kriteri değiştirildi");
    } else {
        core::Tdata2& d = baglam().data2;
        // The list is opened just to show its name in the question; if it cannot be opened, the
        // question appears with an empty name. This comes before kartlaraYaz because the same
        // record writer does the writing later.
        const QString isim = d.fiyatlisteAc(liste) ? d.fiyatliste.text(QStringLiteral("ISIM")) : QString();
        onay = u8("Seçili kartların özel fiyat listeleri \"") + isim + u8("\" olarak ayarlanacak, onaylıyor musunuz?");
        basari = u8("Seçili kartların özel fiyat kriterleri değiştirildi");
    }
    kartlaraYaz(kapsam, onay, [this, liste](qint64 id) { chtanimYaz(id, QStringLiteral("FIYATLISTEID"), int(liste)); },
                basari);
}

void Tcarikodunvanraporfrm::ozelFiyatListesiBaglantisiniSil(Kapsam kapsam)
{
    if (kapsam == Kapsam::Tumu || !kapsamKorumasi(kapsam, kListeBosBuyuk))
        return;
    const bool bu = kapsam == Kapsam::Bu;
    // Removing the link means writing 0 into FIYATLISTEID, the value that ozelFiyatListesiBelirle
    // never writes because it refuses choices of 0 or less.
    kartlaraYaz(kapsam, bu ? QString() : u8("Seçili kartların özel fiyat liste bağlantıları silinecek, onaylıyor musunuz?"),
                [this](qint64 id) { chtanimYaz(id, QStringLiteral("FIYATLISTEID"), 0); },
                bu ? unvan(mevcutId()) + u8(" ünvanlı cari kartın fiyat kriteri değiştirildi")
                   : u8("Seçili kartların özel fiyat kriterleri sıfırlandı"));
}

void Tcarikodunvanraporfrm::terminalBilgiDuzelt(Kapsam kapsam)
{
    if (!kapsamKorumasi(kapsam, kListeBos))
        return;
    const bool bu = kapsam == Kapsam::Bu;
    QString mevcut;
    // The present text is offered for editing when one card is changed. For several cards the
    // field starts empty, since their texts may differ.
    if (bu)
        mevcut = model->text(izgara->currentSourceRow(), QStringLiteral("ACIKLAMA2"));
    core::Ttextgirteklifrm& f = core::textgirteklifrm();
    if (!f.metinSor(bu ? u8("Cari Hesap için yeni terminal açıklaması belirleyin. (Bu açıklama el terminalleri içindir)")
                       : u8("Cari kartlar için yeni terminal açıklaması belirleyin. (Bu açıklama el terminalleri içindir)"),
                    mevcut))
        return;
    const QString t = f.Edit1->text();
    // The text is judged once, before the confirmation and the walk, so a rejected text changes no
    // card.
    if (const QString hata = terminalBilgiHatasi(t); !hata.isEmpty()) {
        scm_mesaj_kritikdur(hata);
        return;
    }
    const QString onay = bu ? QString()
                            : u8("Seçili kartların terminal açıklamaları toplu olarak \"") + t
                                  + u8("\" seklinde duzeltilecek, onaylıyor musunuz?");
    const QString basari = bu ? u8("Cari kart bilgisi güncellendi")
                              : kapsam == Kapsam::Secili ? u8("Seçili kartlar güncellendi") : u8("Listelenen tüm kartlar güncellendi");
    kartlaraYaz(kapsam, onay, [this, t](qint64 id) { chtanimYaz(id, QStringLiteral("ACIKLAMA2"), t); }, basari);
}

// Statement window and prints: no change to the data, so neither right nor centre is asked.

void Tcarikodunvanraporfrm::cariHareketleriniGoster()
{
    const qint64 id = mevcutId();
    if (id == 0) {
        core::mesajfrm().basarisizGoster(u8(kListeBosBuyuk));
        return;
    }
    core::Tdata2& d = baglam().data2;
    if (!d.chtanimAc(id))
        return;
    const QString tip = d.chtanim.text(QStringLiteral("CHMUSTERITIP"));
    // The window opens for these three account types; with another type the method ends without a
    // message.
    if (tip != u8("Alıcı") && tip != u8("Satıcı") && tip != u8("Alıcı+Satıcı"))
        return;
    baglam().openers.carihesap.hesapAc(id);
    // The rebuild reads the list again after the account window was called, so balances changed
    // there can show up in the report.
    raporuOlustur();
}

void Tcarikodunvanraporfrm::ekstreYazdir(int tur, Kapsam kapsam)
{
    if (!kapsamKorumasi(kapsam, kListeBos))
        return;
    core::Ttarihsecciftlifrm& f = core::tarihsecciftlifrm();
    const QDate bugun = QDate::currentDate();
    // Both dates start as today. Cancelling here, or refusing the question below, ends the action
    // before a statement is built.
    if (!f.tarihAraligiSor(u8("Cari hesap ayrıntısı için başlangıç ve bitiş tarihi seçin"), bugun, bugun))
        return;
    const QDate ilk = f.Edit1->tarih(), son = f.Edit2->tarih();
    if (kapsam != Kapsam::Bu && !core::onayfrm().onayIste(u8("Listelenen tüm kartların ekstreleri yazdırılacak") + u8(kUzunSurebilir)))
        return;
    // Remembered by ID so that mevcutSatiraGit can return to the same card after the prints,
    // wherever its row is.
    const qint64 geri = mevcutId();
    if (tur == 2) {
        hesapDetaylariniYazdir(kapsamIdleri(kapsam), ilk, son);
    } else {
        auto& h = baglam().openers.carihesap;
        // A reference to the chosen opener, so the loop below is the same for both statements: 0
        // takes the one with the balance carried forward, any other number left here the one with
        // item lines.
        auto& yazici = tur == 0 ? h.devirliEkstreYazdir : h.kalemliEkstreYazdir;
        for (qint64 id : kapsamIdleri(kapsam))
            yazici(id, ilk, son);
    }
    mevcutSatiraGit(geri);
}

void Tcarikodunvanraporfrm::hesapDetayYazdir(qint64 id, const QDate& ilk, const QDate& son)
{
    hesapDetaylariniYazdir({id}, ilk, son);
}

// One preview holds the statements of all cards, each starting on its own page.
void Tcarikodunvanraporfrm::hesapDetaylariniYazdir(const QList<qint64>& idler, const QDate& ilk, const QDate& son)
{
    QList<core::Sayfa> sayfalar;
    // Taken once, so the statements of all cards carry the same time of issue however long the
    // loop runs.
    const QDateTime simdi = QDateTime::currentDateTime();
    for (qint64 id : idler) {
        QString hata;
        const core::ListeBaskisi b =
            hesapDetayBaskisi(baglam().data.FirmaConnection, id, ilk, son, baglam().login().firmaIsim(), simdi, &hata);
        // One failing card ends the whole job: its error is shown and no preview opens, not even
        // for the cards already prepared.
        if (!hata.isEmpty()) {
            scm_mesaj_kritikdur(hata);
            return;
        }
        // The pages are laid out per card and then appended, which is why a card starts on a new
        // page. Two cards of 2 and 3 pages make one preview titled with "2 kart, 5 sayfa".
        sayfalar << core::listeSayfalari(b);
    }
    core::sayfalariOnizle(u8("Cari Hesap Ekstresi"), QStringLiteral("%1 kart, %2 sayfa").arg(idler.size()).arg(sayfalar.size()),
                          sayfalar, this);
}

// The letter previews for one card and prints for several; the balance over the sub-accounts
// follows the report's merging.
void Tcarikodunvanraporfrm::mutabakatYazdir(Kapsam kapsam)
{
    if (!kapsamKorumasi(kapsam, kListeBos))
        return;
    core::Ttarihsecteklifrm& f = core::tarihsecteklifrm();
    if (!f.tarihSor(u8("Mütabakat Tarihi Seçin"), QDate::currentDate()))
        return;
    const QDate tarih = f.tarihEdit()->tarih();
    if (kapsam == Kapsam::Secili
        && !core::onayfrm().onayIste(u8("Seçili Cari Hesapların mütabakat belgeleri yazdırılacak") + u8(kUzunSurebilir)))
        return;
    if (kapsam == Kapsam::Tumu
        && !core::onayfrm().onayIste(u8("Listelenen tüm kartların mütabakat belgeleri yazdırılacak") + u8(kUzunSurebilir)))
        return;
    const qint64 geri = mevcutId();
    // 0 asks for a preview and 1 for a print. One card is previewed without a question, while the
    // wider scopes had to be confirmed above.
    const int yazdir = kapsam == Kapsam::Bu ? 0 : 1;
    const int birlestir = rapor_.secenekler.altHesaplariBirlestir ? 1 : 0;
    // The IDs are gathered once, before the first letter, so a change of the current row during
    // the loop cannot alter which cards get one.
    for (qint64 id : kapsamIdleri(kapsam))
        baglam().openers.carihesap.mutabakatYazdir(id, yazdir, birlestir, tarih);
    mevcutSatiraGit(geri);
}

} // namespace accounts
