// The warehouse slip list: its query, the kept single window, opening a slip by its kind and the
// grid's export.
#include "stock/depohareketlistefrm.h"

#include "bind_scm.h"
#include "client_context.h"
#include "form_openers.h"
#include "formliste.h"
#include "kayit_dosyasi.h"
#include "liste_araclari.h"

#include "db/connection.h"
#include "grid/column_def.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "ui/date_field.h"

#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace stock {

namespace {

// Lists the warehouse slips of a date range in a single kept window and opens the chosen one. The
// opener creates the window, sets its two dates and then has it read, since the read takes its
// range from those fields. Each read replaces the dataset the window owns and the grid model
// points to, then puts the selection back by slip number. A row carries its kind twice, as a text
// to show and as a number, and the number decides which slip window opens.
QString s(const char* t) { return QString::fromUtf8(t); }

// The position in this array is the ISLEMTIPI value stored with a slip, so entries may be added at
// the end but not reordered. evrakGoster relies on the same numbering: 0 to 2 are the unpriced
// kinds, 3 the production slip, 4 to 6 the priced ones. The texts also go into the query between
// single quotes, so an apostrophe in one would break the SQL.
const char* const kTurler[] = {"Depolar Arası Hareket",         "Depo Giriş",         "Depo Çıkış", "Üretim Fişi",
                               "Fiyatlı Depolar Arası Hareket", "Fiyatlı Depo Giriş", "Fiyatlı Depo Çıkış"};
constexpr int kTurSayisi = int(std::size(kTurler));

// The window deletes itself on close; the QPointer then turns null by itself, so a closed list is
// never handed out.
QPointer<Tdepohareketlistefrm>& tekil()
{
    static QPointer<Tdepohareketlistefrm> p;
    return p;
}

// Dots as separators keep the date usable inside a file name, as in 05.03.2024.
QString tarihMetni(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

} // namespace

// A kind outside the table gives an empty text: 6 is the last one with a name, 7 and -1 have none.
QString depoFisTuruMetni(int tur) { return tur >= 0 && tur < kTurSayisi ? s(kTurler[tur]) : QString(); }

// Returns false when the query fails and puts the connection's error into hata, which may be null
// if the caller does not want it. Both end dates belong to the range.
bool depoHareketListesiOku(db::Connection& baglanti, const QDate& ilk, const QDate& son, db::Dataset& sonuc,
                           QString* hata)
{
    QStringList sql{QStringLiteral("SELECT dhar.FISNO as ID,dhar.TARIH,"), QStringLiteral("d1.DEPOKOD as KDEPOKOD,d1.DEPOISIM as KDEPOISIM,"),
                    QStringLiteral("d2.DEPOKOD as HDEPOKOD,d2.DEPOISIM as HDEPOISIM,"), QStringLiteral("dhar.EVRAKNO,dhar.ACIKLAMA,"),
                    QStringLiteral("CASE")};
    // One WHEN per table entry, so the list's texts follow kTurler. There is no ELSE: a kind not
    // in the table comes back with a NULL text, while TIPINT still holds its number.
    for (int tur = 0; tur < kTurSayisi; ++tur)
        sql << QStringLiteral("WHEN dhar.ISLEMTIPI=%1 THEN '%2'").arg(tur).arg(s(kTurler[tur]));
    // The range's days are bound as midnights; the last day counts whole, whatever time a slip
    // carries.
    sql << QStringLiteral("END as ISLEMTIPI,") << QStringLiteral("dhar.ISLEMTIPI as TIPINT,") << QStringLiteral("NULL as BOS")
        << QStringLiteral("from depolararasihareket dhar")
        << QStringLiteral("LEFT OUTER JOIN depotanim d1 on (dhar.KAYNAKDEPOID=d1.ID)")
        << QStringLiteral("LEFT OUTER JOIN depotanim d2 on (dhar.HEDEFDEPOID=d2.ID)") << QStringLiteral("where dhar.FISNO>0")
        << QStringLiteral("and dhar.TARIH>=?") << QStringLiteral("and dhar.TARIH<?")
        << QStringLiteral("ORDER BY dhar.TARIH ASC,dhar.FISNO ASC");
    // The two values fill the question marks in order. For 01.03 to 01.03 they are 01.03 00:00 and
    // 02.03 00:00, so a slip of 01.03 at 23:59 is listed and one at midnight of 02.03 is not.
    const bool ok = baglanti.query(sql.join(u'\n'), sonuc,
                                   {QDateTime(ilk, QTime(0, 0)), QDateTime(son.addDays(1), QTime(0, 0))});
    if (!ok) {
        if (hata)
            *hata = baglanti.lastError();
        return false;
    }
    sonuc.convertToDateTime({QStringLiteral("TARIH")});
    return true;
}

Tdepohareketlistefrm::Tdepohareketlistefrm(db::Connection& baglanti, QWidget* parent)
    : QWidget(parent, Qt::Window), baglanti_(baglanti)
{
    setObjectName(QStringLiteral("depohareketlistefrm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(s("Depo Hareket Fiş Listesi"));
    resize(1100, 520);

    auto* dikey = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(s("Tarih Aralığı"), this));
    ilkTarihEdit = new ui::DateField(QDate::currentDate(), this);
    sonTarihEdit = new ui::DateField(QDate::currentDate(), this);
    for (QDateEdit* e : {ilkTarihEdit, sonTarihEdit}) {
        e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        e->setCalendarPopup(true);
        ust->addWidget(e);
    }
    getirButon = new QPushButton(QStringLiteral("Getir"), this);
    getirButon->setObjectName(QStringLiteral("RxSpeedButton12"));
    ust->addWidget(getirButon);
    ust->addStretch(1);
    excelButon = new QPushButton(QStringLiteral("Excel'e Kaydet"), this);
    excelButon->setObjectName(QStringLiteral("SpeedButton8"));
    ust->addWidget(excelButon);
    dikey->addLayout(ust);

    model = new grid::GridModel(this);
    grid::ColumnDef tarih = grid::column("TARIH", "Tarih", 80);
    // The count in the footer under this column is the number of slips listed.
    tarih.summary = grid::Summary::Count;
    model->setColumns({tarih, grid::column("KDEPOKOD", "Kaynak Depo Kodu", 115), grid::column("KDEPOISIM", "Kaynak Depo", 140),
                       grid::column("HDEPOKOD", "Hedef Depo Kodu", 115), grid::column("HDEPOISIM", "Hedef Depo İsmi", 140),
                       grid::column("ISLEMTIPI", "İşlem Tipi", 185), grid::column("EVRAKNO", "Evrak No", 80),
                       grid::column("ACIKLAMA", "Açıklama", 200)});
    // The model keeps a pointer to the member, not a list of its own, so the destructor has to
    // detach it.
    model->setDataset(&liste_);
    grid = new grid::GridView(this);
    grid->setObjectName(QStringLiteral("cgridview"));
    grid->setGridModel(model);
    grid->setFooterVisible(true);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // Enter, double click and the popup entry all end in evrakGoster.
    core::enterKomutu(grid, [this] { evrakGoster(); });
    // Lies on the viewport, over the empty grid; listeYenile shows or hides it after each read.
    bosLabel = new QLabel(QStringLiteral("<Listelenecek Veri Yok>"), grid->viewport());
    bosLabel->setTextFormat(Qt::PlainText);
    bosLabel->move(8, 8);
    dikey->addWidget(grid, 1);

    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    kapatButon = new QPushButton(QStringLiteral("Kapat"), this);
    alt->addWidget(kapatButon);
    dikey->addLayout(alt);

    // The popup keeps only the entries that do something.
    popup = new QMenu(this);
    popup->addAction(s("Evrağı Göster"), this, &Tdepohareketlistefrm::evrakGoster);

    connect(getirButon, &QPushButton::clicked, this, &Tdepohareketlistefrm::listeYenile);
    connect(excelButon, &QPushButton::clicked, this, &Tdepohareketlistefrm::exceleKaydet);
    connect(kapatButon, &QPushButton::clicked, this, &QWidget::close);
    connect(grid, &QAbstractItemView::doubleClicked, this, &Tdepohareketlistefrm::evrakGoster);
    connect(grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { popup->popup(grid->viewport()->mapToGlobal(p)); });
    auto* pencereSec = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(pencereSec, &QShortcut::activated, [] { core::formliste_sec(); });
    // Paired with formliste_kaldir in the destructor.
    core::formliste_ekle(this);
}

Tdepohareketlistefrm::~Tdepohareketlistefrm()
{
    core::formliste_kaldir(this);
    // The model is a child object and is deleted only in the base class destructor, after liste_
    // is gone; without this it would point to a destroyed dataset meanwhile.
    model->setDataset(nullptr);
}

QWidget* Tdepohareketlistefrm::ac(db::Connection& baglanti)
{
    // The new window is stored in tekil() before it is filled, and it has no parent, so closing it
    // is what frees it.
    return core::tarihAralikliListeAc(tekil(), [&baglanti](const QDate& ilk, const QDate& son) {
        auto* w = new Tdepohareketlistefrm(baglanti);
        tekil() = w;
        w->tarihAraligiAyarla(ilk, son);
        w->listeYenile();
        w->show();
        return w;
    });
}

Tdepohareketlistefrm* Tdepohareketlistefrm::acikListe() { return tekil(); }

void Tdepohareketlistefrm::tarihAraligiAyarla(const QDate& ilk, const QDate& son)
{
    ilkTarihEdit->setDate(ilk);
    sonTarihEdit->setDate(son);
}

void Tdepohareketlistefrm::listeYenile()
{
    scm_bekleme_goster();
    // Must come before the dataset is replaced, as the selected number is read through the model.
    const qint64 hatirlanan = seciliId();
    db::Dataset okunan;
    QString hata;
    const bool ok = depoHareketListesiOku(baglanti_, ilkTarihEdit->date(), sonTarihEdit->date(), okunan, &hata);
    liste_ = std::move(okunan);
    // The address is the same as before but the rows are not, so the model is given the dataset
    // again before the footer and the selection use it.
    model->setDataset(&liste_);
    grid->updateFooter();
    // The kept slip again, else the first one: a list without a current row answered Enter with
    // "Giriş seçilmedi ya da liste boş" while it showed slips.
    if (!(hatirlanan > 0 && satiraGit(hatirlanan)) && model->rowCount() > 0)
        grid->setCurrentViewRow(0);
    bosLabel->setVisible(model->rowCount() == 0);
    scm_bekleme_kapat();
    if (!ok)
        scm_mesaj_kritikdur(hata);
}

// 0 means no current row; it cannot be mistaken for a slip because the query takes only FISNO
// above 0.
qint64 Tdepohareketlistefrm::seciliId() const
{
    const int satir = grid->currentSourceRow();
    return satir < 0 ? 0 : model->value(satir, QStringLiteral("ID")).toLongLong();
}

// Searches the source rows, so the display order does not matter. False means the slip is no
// longer in the list, and listeYenile then selects the first row.
bool Tdepohareketlistefrm::satiraGit(qint64 fisNo)
{
    for (int satir = 0; satir < model->sourceRowCount(); ++satir)
        if (model->value(satir, QStringLiteral("ID")).toLongLong() == fisNo)
            return grid->setCurrentSourceRow(satir);
    return false;
}

void Tdepohareketlistefrm::evrakGoster()
{
    const qint64 fisNo = seciliId();
    if (fisNo == 0) {
        scm_mesaj2_kritikdur(s("Giriş seçilmedi ya da liste boş"), 2, this);
        return;
    }
    const int tur = model->value(grid->currentSourceRow(), QStringLiteral("TIPINT")).toInt();
    // The slip window may outlive the list; the QPointer makes the refresh do nothing once the
    // list is closed.
    core::Yenile yenile = [p = QPointer<Tdepohareketlistefrm>(this)] {
        if (p)
            p->listeYenile();
    };
    if (tur >= 0 && tur <= 2)
        core::depoarasihareket_fisac(fisNo, 0, std::move(yenile));
    else if (tur >= 4 && tur <= 6)
        core::depoarasihareketfiyatli_fisac(fisNo, 0, std::move(yenile));
    // A production slip (kind 3) is listed only.
}

bool Tdepohareketlistefrm::exceleKaydet()
{
    const QString ad = s("VELT Depo Hareket Fiş Listesi (") + tarihMetni(ilkTarihEdit->date()) + u'-' +
                       tarihMetni(sonTarihEdit->date()) + u')';
    return core::gridExceleKaydet(this, grid, ad);
}

} // namespace stock
