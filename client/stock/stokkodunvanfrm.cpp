// The stock code/title table's widgets and their binding: the query and columns of
// stok_kod_unvan, the platform grid, the list windows' shared pieces (live filter, chooser,
// find) and the bulk walk of toplu_kart_islemi; other windows are reached through openers.
#include "stock/stokkodunvanfrm.h"

#include "stock/stok_kod_unvan.h"

#include "bind_scm.h"
#include "client_context.h"
#include "db_error.h"
#include "field_binding.h"
#include "form_openers.h"
#include "formliste.h"
#include "kayit_dosyasi.h"
#include "liste_araclari.h"
#include "query.h"
#include "u_genel_bilgi.h"
#include "u_sec_grup.h"

#include "grid/grid_model.h"
#include "grid/group_model.h"
#include "grid/group_view.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace stock {
namespace {

// Lists the stock cards in a groupable table, with actions for the current card and bulk changes
// for the selected ones. yenidenYukle runs the list query, both for the refresh and after a bulk
// change. The bulk changes meet in topluCalistir, which receives the question, a text line per
// card and a function writing one card, and passes them to the core's walk together with the right
// and centre checks.
QString u8(const char* t) { return QString::fromUtf8(t); }

core::ClientContext& baglam() { return *core::ClientContext::current(); }
db::Connection& firma() { return baglam().data.FirmaConnection; }

} // namespace

Tstokkodunvanfrm::Tstokkodunvanfrm(QWidget* parent) : core::KartListesiPenceresi(parent)
{
    setObjectName(QStringLiteral("stokkodunvanfrm"));
    setWindowTitle(u8("Stok Kod Ünvan Raporu"));
    // Created once and reopened by yenidenYukle; the model is not bound to it before that.
    liste_ = std::make_unique<core::Query>(firma());
    ozelKodSecici = [](int liste, const QString& ilk, QString& kod) { return sec_ozelkod(liste, ilk, kod); };
    arayuzKur();
    menuKur();
    pencereyiBagla();
}

void Tstokkodunvanfrm::arayuzKur()
{
    // Has to come first, since setModels takes the model and the grouping layer.
    modelleriKur(stokKodUnvanSutunlari(), QStringLiteral("STOKKOD"));
    gorunum = new grid::GroupTableView(this);
    gorunum->setModels(model, gruplar);
    cerceveKur(gorunum);
}

void Tstokkodunvanfrm::menuKur()
{
    menu = new QMenu(this);
    menu->setDefaultAction(oge(menu, "Stok Kartı Tanımı", [this] { kartTanimi(); }));
    oge(menu, "Stok Hareket Detayı", [this] { hareketDetayi(); }, QKeySequence(Qt::CTRL | Qt::Key_D));
    QMenu* ozelKod = menu->addMenu(u8("Özel Kodunu Değiştir"));
    // Each action captures its own n by value; ozelKodDegistir turns it into the list number and
    // the field name.
    for (int n = 1; n <= 5; ++n)
        connect(ozelKod->addAction(u8("Özel Kod %1 Değiştir").arg(n)), &QAction::triggered, this,
                [this, n] { ozelKodDegistir(n); });
    QMenu* aktif = menu->addMenu(u8("Aktif / Pasif Durumunu Düzenle"));
    oge(aktif, "Seçili Kartları Aktif Olarak Değiştir", [this] { aktifPasifDegistir(true); });
    oge(aktif, "Seçili Kartları Pasif Olarak Değiştir", [this] { aktifPasifDegistir(false); });
    listeOgeleriniEkle(u8("Yeni Stok Kartı"));
}

// List

void Tstokkodunvanfrm::yenidenYukle()
{
    // The place is kept as a row number, not as a card ID, so after a reordering the same row may
    // hold another card. With 10 rows and row 9 current, a reload that leaves 8 rows goes back to
    // the first.
    const int kayit = gorunum->currentSourceRow();
    // Detached while the query gets its SQL and is reopened, so the grid does not read a result
    // that is being replaced.
    model->setDataset(nullptr);
    liste_->SQL = stokKodUnvanSorgusu();
    try {
        liste_->open();
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
    }
    model->setDataset(liste_.get());
    // The filter is set again before the row is sought, so the row is revealed in the list as the
    // user will see it.
    aramaUygula();
    // A row number that no longer exists is dropped: the grid stays on its first row.
    if (kayit < 0 || kayit >= model->sourceRowCount() || !gorunum->revealSourceRow(kayit))
        gorunum->setCurrentRow(0);
}

// Adds the wait notice around the reload; the bulk walk calls yenidenYukle directly, without it.
void Tstokkodunvanfrm::listeyiYenile()
{
    scm_bekleme_goster();
    yenidenYukle();
    scm_bekleme_kapat();
}

QString Tstokkodunvanfrm::kartSatiri(int kaynak) const
{
    return core::kartSatiri(deger(kaynak, "STOKKOD"), deger(kaynak, "STOKISIM"));
}

// Single operations

void Tstokkodunvanfrm::kartTanimi()
{
    if (mevcutKartVar())
        core::stoktanim_kartac(mevcutId());
}

void Tstokkodunvanfrm::hareketDetayi()
{
    if (mevcutKartVar())
        core::stokdetay_ac(mevcutId());
}

void Tstokkodunvanfrm::yeniKart() { core::stoktanim_ac(); }

void Tstokkodunvanfrm::kolonlariDuzenle()
{
    QStringList metinler;
    QList<int> sutunlar;
    // The two lists run in parallel: the text at position i belongs to the column at position i,
    // so both grow in the same pass.
    for (const StokKolonOgesi& o : stokKolonOgeleri()) {
        metinler << u8(o.oge);
        sutunlar << model->defColumnOfField(QLatin1String(o.alan));
    }
    if (!core::kolonlariSec(model, metinler, sutunlar))
        return;
    // The view takes over the changed columns first, then the filter is applied to the new layout.
    gorunum->reapplyColumns();
    aramaUygula();
}

void Tstokkodunvanfrm::exceleKaydet() { core::gridExceleKaydet(this, gorunum, u8("VELT Stok Kod Ünvan Tablosu")); }

// Bulk changes: the stock card's change right and its centre check, as the card itself asks them.

void Tstokkodunvanfrm::topluCalistir(const QString& onay, const std::function<QString(int)>& satir,
                                     const std::function<bool(qint64)>& deyim)
{
    core::TopluIslem islem;
    islem.yetkiAnahtari = QStringLiteral("STOKTANIM");
    islem.onayMetni = onay;
    islem.deyim = deyim;
    islem.merkezKontrol = [](int merkez) { return baglam().login().smYazmaYetkisiVar(merkez); };
    islem.yenile = [this] { yenidenYukle(); };
    islem.yenidenCiz = [this] { repaint(); };
    // The cards are gathered from the selected rows before the walk begins, because its yenile
    // step replaces the rows they were read from.
    core::topluKartIslemi(core::topluKartlar(*model, gorunum->selectedSourceRows(), satir), islem);
}

void Tstokkodunvanfrm::aktifPasifDegistir(bool aktif)
{
    // Only the question and the written value differ between the two directions; aktif is captured
    // by value for the writes.
    topluCalistir(aktif ? u8("Seçili Kartlar Aktif Olarak Değiştirilecek. Onaylıyor musunuz?")
                        : u8("Seçili Kartlar Pasif Olarak Değiştirilecek. Onaylıyor musunuz?"),
                  [this](int k) { return kartSatiri(k); },
                  [aktif](qint64 id) { return stokAktifYaz(firma(), id, aktif); });
}

void Tstokkodunvanfrm::ozelKodDegistir(int kodNo)
{
    // 0 means that this code number has no list, so nothing is asked.
    const int listeNo = stokOzelKodListesi(kodNo);
    if (listeNo == 0)
        return;
    // For kodNo 3 this is OZELKOD3, used for the picker's starting value, the length check and the
    // text of each card.
    const QByteArray alan = "OZELKOD" + QByteArray::number(kodNo);
    const QString no = QString::number(kodNo);
    QString kod;
    if (!ozelKodSecici(listeNo, deger(gorunum->currentSourceRow(), alan.constData()), kod))
        return;
    if (kod.isNull())
        kod = QStringLiteral(""); // an empty choice clears the field, it does not make it NULL
    // Checked once and before the confirmation, so a code that does not fit the column stops the
    // change before a card is written.
    if (!core::metinSigiyor(QStringLiteral("stoktanim"), QString::fromLatin1(alan), u8("Özel Kod ") + no, kod))
        return;
    // The question names the new code, while each card's line shows the code it still has, so both
    // can be compared before confirming.
    topluCalistir(u8("Seçili Kartların Özel Kod ") + no + u8(" Alanları ") + kod
                      + u8(" Olarak Değiştirilecek. Onaylıyor musunuz?"),
                  [this, alan, no](int k) {
                      return kartSatiri(k) + u8(" Özel Kod ") + no + u':' + deger(k, alan.constData());
                  },
                  [kodNo, kod](qint64 id) { return stokOzelKodYaz(firma(), id, kodNo, kod); });
}

} // namespace stock
