// The account statement window: binds the statement's rows and totals to the grid and labels.
#include "finance/carihesapfrm.h"

#include "finance/account_letters.h"
#include "finance/statement_prints.h"

#include "client_context.h"
#include "form_openers.h"
#include "formlar.h"
#include "menu_dugmesi.h"
#include "mesajfrm.h"
#include "opener_table.h"
#include "tarih_girisi.h"
#include "tarihsecciftlifrm.h"

#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "grid/text_width.h"
#include "login_values.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace finance {

namespace {

// Shows the statement of one account between two dates and prints, previews or exports it. One
// shared window, handed out by carihesapfrm(), keeps a single ekstre_ object: hesapAc and
// ekstreYazdir put the account and the dates into it, then have it calculate. The grid model
// points at the rows inside ekstre_, and the labels, prints and letter read the same object, so an
// action works on the account set last. A transaction entered from the menus runs the calculation
// again. cariHesapAcicisiniKaydet stores these entry points in the opener table, through which
// other code can call them.
QString s(const char* t) { return QString::fromUtf8(t); }
const QColor kParaYesili(0xc0, 0xdc, 0xc0); // money green: credit rows

QLabel* deger(QWidget* sahip, const char* ad)
{
    auto* l = new QLabel(sahip);
    l->setObjectName(QLatin1String(ad));
    l->setMinimumWidth(90);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::StyledPanel);
    return l;
}

// The index is the place of EVRAKNO in the constructor's column list, counted from 0 (TARIH 0,
// ACIKLAMA 1, ISLEMTIPIA 2, EVRAKNO 3). It must move with that column, or ekstreHesapla widens the
// wrong one. The width serves both as the starting width and as the lower limit.
constexpr int kEvrakNoSutunu = 3, kEvrakNoEni = 80;

const QList<QPair<QString, QString>>& nakitKalemleri()
{
    static const QList<QPair<QString, QString>> k{{s("Nakit Ödeme (N1)"), "N1"}, {s("Nakit Tahsilat (N2)"), "N2"}};
    return k;
}

} // namespace

Tcarihesapfrm::Tcarihesapfrm(QWidget* parent)
    : QDialog(parent), ekstre_(core::ClientContext::current()->data)
{
    setObjectName(QStringLiteral("carihesapfrm"));
    setWindowTitle(QStringLiteral("Cari Hesap"));
    auto* dikey = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    kartkodu = new QLabel(this);
    kartkodu->setObjectName(QStringLiteral("kartkodu"));
    kartismi = new QLabel(this);
    kartismi->setObjectName(QStringLiteral("kartismi"));
    // A title of up to 255 characters wraps here instead of widening the window off the screen.
    kartismi->setWordWrap(true);
    ust->addWidget(new QLabel(s("Cari Kart Kodu"), this));
    ust->addWidget(kartkodu);
    ust->addSpacing(20);
    ust->addWidget(new QLabel(s("Cari Ünvan"), this));
    ust->addWidget(kartismi, 1);
    dikey->addLayout(ust);

    auto* islemler = new QHBoxLayout;
    nakitButon = islemButonu(s("Nakit Hareket"), nakitKalemleri());
    bankaButon = islemButonu(s("Banka Hareketi"), {{s("Gelen Havale (B2)"), "B2"}, {s("Giden Havale (B3)"), "B3"}});
    cekButon = islemButonu(s("Çek Hareketi"), nakitKalemleri());
    for (QToolButton* b : {nakitButon, bankaButon, cekButon})
        islemler->addWidget(b);
    islemler->addStretch();
    dikey->addLayout(islemler);

    model_ = new grid::GridModel(this);
    QList<grid::ColumnDef> sutunlar{grid::column("TARIH", "Tarih", 85), grid::column("ACIKLAMA", "Açıklama", 180),
                                    grid::column("ISLEMTIPIA", "İşlem Tipi", 100),
                                    grid::column("EVRAKNO", "Evrak No", kEvrakNoEni),
                                    grid::column("ODENDIMIA", "Ödendi", 50), grid::column("VADETARIH", "Vade Tar.", 85),
                                    grid::column("BORC", "Borç", 85, 2), grid::column("ALACAK", "Alacak", 85, 2),
                                    grid::column("BAKIYE", "Bakiye", 90, 2), grid::column("BA", "B/A", 50)};
    // Positions 6, 7 and 8 are BORC, ALACAK and BAKIYE. Inserting a column before them shifts
    // these numbers.
    for (int c : {6, 7, 8})
        sutunlar[c].thousands = true;
    model_->setColumns(sutunlar);
    // A row counts as credit when its debit is zero and its credit is not: 0 and 150 turn green,
    // while 0 and 0, or 150 and 0, return an invalid QColor, which stands for no special
    // background. The values are read by the source row index, not by the first argument.
    model_->setRowBackground([this](int, int kaynak, int) {
        const bool alacak = model_->value(kaynak, QStringLiteral("BORC")).toDouble() == 0
                            && model_->value(kaynak, QStringLiteral("ALACAK")).toDouble() != 0;
        return alacak ? kParaYesili : QColor();
    });
    DBGrid1 = new grid::GridView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setGridModel(model_);
    dikey->addWidget(DBGrid1, 1);

    auto* toplam = new QGridLayout;
    t1 = deger(this, "t1");
    t2 = deger(this, "t2");
    t3 = deger(this, "t3");
    t4 = deger(this, "t4");
    Label26 = deger(this, "Label26");
    Label27 = deger(this, "Label27");
    Label28 = deger(this, "Label28");
    const QList<QPair<QString, QLabel*>> alanlar{{s("Toplam Borç"), t1},      {s("Toplam Alacak"), t2},
                                                 {s("Bakiye"), t3},           {s("B/A"), t4},
                                                 {s("İlk Hareket"), Label26}, {s("Son Hareket"), Label27},
                                                 {s("Hareket Sayısı"), Label28}};
    // Four caption and value pairs go on each grid row, and a pair takes two columns. Item 5 ("Son
    // Hareket") lands on row 1, with its caption in column 2 and its value in column 3.
    for (int i = 0; i < alanlar.size(); ++i) {
        toplam->addWidget(new QLabel(alanlar[i].first, this), i / 4, (i % 4) * 2);
        toplam->addWidget(alanlar[i].second, i / 4, (i % 4) * 2 + 1);
    }
    dikey->addLayout(toplam);

    auto* alt = new QHBoxLayout;
    excelButon = new QPushButton(QStringLiteral("Excel"), this);
    excelButon->setObjectName(QStringLiteral("excel"));
    kapatButon = new QPushButton(QStringLiteral("Kapat"), this);
    kapatButon->setObjectName(QStringLiteral("kapat"));
    const QList<QPair<const char*, EkstreBaskisi>> baskilar{{"Ayrıntı Yazdır", EkstreBaskisi::HareketRaporu},
                                                         {"Ekstre Yazdır", EkstreBaskisi::Ekstre},
                                                         {"Kalem Ayrıntılı Ekstre", EkstreBaskisi::Kalemli},
                                                         {"Bakiyeli Ekstre", EkstreBaskisi::Devirli}};
    for (const auto& [baslik, tur] : baskilar) {
        auto* b = new QPushButton(s(baslik), this);
        alt->addWidget(b);
        // The print kind is copied into the lambda, since the loop variable is gone by the time
        // the button is clicked.
        connect(b, &QPushButton::clicked, this, [this, tur = tur] { ekstreOnizle(tur); });
    }
    auto* mutabakat = new QPushButton(s("Mütabakat"), this);
    alt->addWidget(mutabakat);
    // The letter merges the group exactly when the statement shown covers it, so it states the
    // balance the window ends with: a sub-account's own, not its main account's group's.
    connect(mutabakat, &QPushButton::clicked, this, [this] {
        // ekstre_ is read at the click, not when the button is connected, so the letter gets the
        // account and the end date loaded at that moment.
        mektupYazdir(Mektup::Mutabakat, ekstre_.hesapId, 0, ekstre_.anaHesap() ? 1 : 0, ekstre_.bitis);
    });
    alt->addWidget(excelButon);
    alt->addStretch();
    alt->addWidget(kapatButon);
    dikey->addLayout(alt);
    connect(excelButon, &QPushButton::clicked, this, &Tcarihesapfrm::excelClick);
    // accept() ends the exec() in hesapAc, which then detaches the rows from the grid.
    connect(kapatButon, &QPushButton::clicked, this, &QDialog::accept);
    resize(980, 520);
}

// Builds a button whose menu has one action per pair of caption and transaction code. Choosing an
// action hands its code to yeniIslemAc, so a further transaction kind needs just another pair in
// the list.
QToolButton* Tcarihesapfrm::islemButonu(const QString& baslik, const QList<QPair<QString, QString>>& kalemler)
{
    auto* b = new core::MenuDugmesi(baslik, this);
    QMenu* menu = b->menu();
    for (const auto& [metin, kod] : kalemler) {
        QAction* a = menu->addAction(metin);
        a->setData(kod);
        connect(a, &QAction::triggered, this, [this, kod = kod] { yeniIslemAc(kod); });
    }
    return b;
}

// Loads the account first, so that a failure is reported before the user is asked for dates. Both
// dates are offered as today, and cancelling the question returns without opening the window.
// Otherwise the call blocks in exec() until the window is closed.
void Tcarihesapfrm::hesapAc(qint64 chId)
{
    ekstre_.hesapId = chId;
    if (!ekstre_.hesapAc()) {
        core::mesajfrm().basarisizGoster(ekstre_.hata());
        return;
    }
    kartkodu->setText(ekstre_.kod());
    kartismi->setText(ekstre_.unvan());
    core::Ttarihsecciftlifrm tarih(this);
    const QDate bugun = QDate::currentDate();
    if (!tarih.tarihAraligiSor(s("Cari hesap ayrıntısı için başlangıç ve bitiş tarihi seçin"), bugun, bugun))
        return;
    ekstre_.baslangic = tarih.Edit1->tarih();
    ekstre_.bitis = tarih.Edit2->tarih();
    ekstreHesapla();
    exec();
    model_->setDataset(nullptr); // the statement is closed with the window
}

void Tcarihesapfrm::ekstreHesapla()
{
    // The model holds a pointer to ekstre_.satirlar, so it is detached while the calculation
    // refills those rows and attached again afterwards. After a failed calculation the error is
    // shown first, then the grid and the labels display whatever ekstre_ holds.
    model_->setDataset(nullptr);
    if (!ekstre_.ekstreHesapla())
        core::mesajfrm().basarisizGoster(ekstre_.hata());
    model_->setDataset(&ekstre_.satirlar);
    // "Evrak No" as wide as the longest document number, at least its usual width: a
    // 16-character invoice number ("ABC2026000000123") was cut to "ABC2026…".
    model_->setColumnWidth(kEvrakNoSutunu, grid::textColumnWidth(DBGrid1, *model_, kEvrakNoSutunu, kEvrakNoEni));
    DBGrid1->applyColumns();
    etiketleriDoldur();
}

void Tcarihesapfrm::etiketleriDoldur()
{
    t1->setText(ekstre_.t1());
    t2->setText(ekstre_.t2());
    t3->setText(ekstre_.t3());
    t4->setText(ekstre_.t4());
    Label26->setText(ekstre_.ilkTarih());
    Label27->setText(ekstre_.sonTarih());
    Label28->setText(ekstre_.adet());
}

// A result above zero means a transaction came out of the entry window, and the whole statement is
// calculated again for the same account and period. With zero or less the grid stays as it is.
void Tcarihesapfrm::yeniIslemAc(const QString& kod)
{
    if (core::cariislem_cariac(kod, ekstre_.hesapId, 0, QDate::currentDate()) > 0)
        ekstreHesapla();
}

// Fills b for the chosen print kind. Only Kalemli needs the extra item table; for the other kinds
// cariekstre is passed on unfilled. A failure is shown here, so callers just stop on false and
// must not report it a second time.
bool Tcarihesapfrm::baskiHazirla(EkstreBaskisi tur, core::ListeBaskisi& b)
{
    core::ClientContext* c = core::ClientContext::current();
    db::Dataset cariekstre;
    QString hata;
    if (tur == EkstreBaskisi::Kalemli && !kalemliTabloDoldur(c->data.FirmaConnection, ekstre_, cariekstre, &hata)) {
        core::mesajfrm().basarisizGoster(hata);
        return false;
    }
    b = ekstreBaskisi(ekstre_, tur, c->login().firmaIsim(), QDateTime::currentDateTime(), &cariekstre);
    return true;
}

void Tcarihesapfrm::ekstreOnizle(EkstreBaskisi tur)
{
    core::ListeBaskisi b;
    if (baskiHazirla(tur, b))
        core::listeOnizle(b, this);
}

// Prints without opening the window: the account and the period are put into ekstre_, but neither
// the grid nor the labels are refreshed.
void Tcarihesapfrm::ekstreYazdir(qint64 chId, const QDate& ilk, const QDate& son, EkstreBaskisi tur)
{
    ekstre_.hesapId = chId;
    ekstre_.baslangic = ilk;
    ekstre_.bitis = son;
    // The second step runs only if the first succeeded, so hata() belongs to the step that failed.
    if (!ekstre_.hesapAc() || !ekstre_.ekstreHesapla()) {
        core::mesajfrm().basarisizGoster(ekstre_.hata());
        return;
    }
    core::ListeBaskisi b;
    QString hata;
    // When baskiHazirla returns false it has already shown its message and the && skips the
    // printing. The message below is therefore for a failed listeYazdir alone.
    if (baskiHazirla(tur, b) && !core::listeYazdir(b, &hata))
        core::mesajfrm().basarisizGoster(hata);
}

void Tcarihesapfrm::excelClick()
{
    QString hata;
    // A false result with an empty error text passes silently; a message appears only when there
    // is a text to show.
    if (!core::ClientContext::current()->loginfrm.exceleAktar(DBGrid1, &hata) && !hata.isEmpty())
        core::mesajfrm().basarisizGoster(hata);
}

// Creates the window on the first call and returns the same one afterwards. The QPointer turns
// null if the window is destroyed, so a later call builds a new one instead of using a dead
// pointer. The window has no parent, hence the deletion requested when the application quits.
Tcarihesapfrm& carihesapfrm()
{
    static QPointer<Tcarihesapfrm> pencere;
    if (!pencere) {
        pencere = new Tcarihesapfrm;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, pencere.data(), &QObject::deleteLater);
    }
    return *pencere;
}

void cariHesapAcicisiniKaydet(core::OpenerTable& tablo)
{
    // Builds the window at registration instead of at the first opening. Its constructor
    // dereferences ClientContext::current(), so the context must exist before this function is
    // called.
    carihesapfrm();
    tablo.carihesap.hesapAc = [](qint64 chId) { carihesapfrm().hesapAc(chId); };
    // Returns a function with the letter kind fixed inside it, so the three letter entries share
    // one body and their callers never pass the kind. The lambda for the statements below works
    // the same way.
    const auto mektup = [](Mektup tur) {
        return [tur](qint64 id, int yazdir, int birlestir, const QDate& t) { mektupYazdir(tur, id, yazdir, birlestir, t); };
    };
    tablo.carihesap.mutabakatYazdir = mektup(Mektup::Mutabakat);
    tablo.carihesap.mutabakat2Yazdir = mektup(Mektup::Mutabakat2);
    tablo.carihesap.ihtarnameYazdir = mektup(Mektup::Ihtarname);
    const auto ekstre = [](EkstreBaskisi tur) {
        return [tur](qint64 id, const QDate& ilk, const QDate& son) { carihesapfrm().ekstreYazdir(id, ilk, son, tur); };
    };
    tablo.carihesap.kalemliEkstreYazdir = ekstre(EkstreBaskisi::Kalemli);
    tablo.carihesap.devirliEkstreYazdir = ekstre(EkstreBaskisi::Devirli);
}

} // namespace finance
