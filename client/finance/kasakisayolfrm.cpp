// The chooser's kinds as one data table with their account kinds, its filter and its keys.
#include "finance/kasakisayolfrm.h"

#include <QCoreApplication>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cstring>

namespace finance {
namespace {

struct Tur {
    const char* kod;
    const char* isim;
    const char* hesapTurleri; // digits of the account kinds whose lists hold the row
    const char* turIsmi;      // the name in those lists when it differs, else nullptr
};

const Tur kTurler[] = {
    {"N0", "Kasa B/A Dekontu", "2", nullptr},
    {"N1", "Nakit Tediye", "12", nullptr},
    {"N2", "Nakit Tahsilat", "12", nullptr},
    {"N3", "Bankaya Nakit Yatırma", "23", nullptr},
    {"N4", "Bankadan Nakit Çekme", "23", nullptr},
    {"N5", "Gider Ödemesi", "2", nullptr},
    {"N6", "Gelir Tahsilatı", "2", nullptr},
    {"N7", "Elden Nakit Firma Çeki Ödemesi", "12", "Elden Firma Çeki Ödemesi"},
    {"N8", "Elden Nakit Müşteri Çeki Tahsilatı", "12", "Elden Müşteri Çeki Tahsilatı"},
    {"N9", "Elden Nakit Firma Senedi Ödemesi", "12", "Elden Firma Senedi Ödemesi"},
    {"NA", "Elden Nakit Müşteri Senedi Tahsilatı", "12", "Elden Müşteri Senedi Tahsilatı"},
    {"NB", "Nakit Kasa Virman", "2", nullptr},
    {"B0", "Banka Hesabı B/A Dekontu", "3", nullptr},
    {"B2", "Gelen Havale", "13", nullptr},
    {"B3", "Giden Havale", "13", nullptr},
    {"B4", "Banka Gideri", "3", nullptr},
    {"B5", "Banka Geliri", "3", nullptr},
    {"B6", "Banka Hesapları Arası Virman", "3", nullptr},
    {"K1", "Firma Çek Çıkışı", "1", nullptr},
    {"K2", "Firma Çek Ödemesi", "", nullptr},
    {"M1", "Müşteri Çek Girişi", "1", nullptr},
    {"M2", "Müşteri Çeki Tahsile Çıkış", "", nullptr},
    {"M3", "Müşteri Çeki Ciro", "1", nullptr},
    {"M4", "Müşteri Çeki Bankada Tahsil", "", nullptr},
    {"M5", "Müşteri Çeki (Bankadan Portföye İade)", "", nullptr},
    {"M6", "Müşteri Çeki (Müşteriye İade)", "", nullptr},
    {"M7", "Müşteri Çeki (Cirodan İade", "", nullptr},
    {"M8", "Müşteri Çeki Portföy Değişikliği", "", nullptr},
    {"Q1", "Firma Senet Çıkışı", "1", nullptr},
    {"Z1", "Müşteri Senet Girişi", "1", nullptr},
    {"Z2", "Müşteri Senedi Tahsile Çıkış", "", nullptr},
    {"Z3", "Müşteri Senedi Ciro", "1", nullptr},
    {"Z4", "Müşteri Senedi Bankada Tahsil", "", nullptr},
    {"Z5", "Müşteri Senedi (Bankadan Portföye İade)", "", nullptr},
    {"Z6", "Müşteri Senedi (Müşteriye İade)", "", nullptr},
    {"Z7", "Müşteri Senedi (Cirodan İade", "", nullptr},
    {"Z8", "Müşteri Senedi Portföy Değişikliği", "", nullptr},
    {"G0", "Gelir Gider B/A Dekontu", "", nullptr},
    {"G1", "Gelir Gider Kartları Virmanı", "", nullptr},
    {"C0", "Cari Hesap B/A Dekontu", "1", nullptr},
    {"C3", "G.G Kartından Cari Hesaba Virman", "1", nullptr},
    {"C4", "Cari Hesaptan G.G Kartına Virman", "1", nullptr},
    {"C5", "Cari Hesaplar Arası Virman", "1", nullptr},
    {"F1", "Alış Faturası", "1", nullptr},
    {"F2", "Satış Faturası", "1", nullptr},
    {"F3", "Alış İade Faturası", "1", nullptr},
    {"F4", "Satış İade Faturası", "1", nullptr},
    {"F5", "Gelir (Verilen Hizmet) Faturası", "1", nullptr},
    {"F6", "Gider (Alınan Hizmet) Faturası", "1", nullptr},
    {"F7", "Alış Fiyat Farkı Faturası", "1", nullptr},
    {"F8", "Satış Fiyat Farkı Faturası", "1", nullptr},
    {"FB", "Perakende Satış Faturası", "1", nullptr},
    {"P0", "Pos Hesabı B/A Dekontu", "4", nullptr},
    {"P1", "Pos Tahsilat", "14", nullptr},
    {"P2", "Pos ile Gelir Tahsilatı", "4", nullptr},
    {"P3", "Hesaba Geçen Slip", "4", nullptr},
    {"P4", "Elden Pos Müşteri Çeki Tahsilatı", "14", nullptr},
    {"P5", "Elden Pos Müşteri Senedi Tahsilatı", "14", nullptr},
    {"T0", "Kredi Kartı B/A Dekontu", "5", nullptr},
    {"T1", "Kredi Kartı ile Ödeme", "15", nullptr},
    {"T2", "Kredi Kartı ile Gider Ödemesi", "5", nullptr},
    {"T3", "Kredi Kartı Ödemesi (Elden)", "25", nullptr},
    {"T4", "Kredi Kartı Ödemesi (Bankadan)", "35", nullptr},
};

QPointer<Tkasakisayolfrm> tutulan;

} // namespace

QList<KisayolSatiri> kisayolListesi(int tur)
{
    QList<KisayolSatiri> out;
    const char rakam = char('0' + tur);
    for (const Tur& t : kTurler) {
        if (tur == 0)
            out.append({QLatin1String(t.kod), QString::fromUtf8(t.isim)});
        else if (std::strchr(t.hesapTurleri, rakam) && rakam != '\0')
            out.append({QLatin1String(t.kod), QString::fromUtf8(t.turIsmi ? t.turIsmi : t.isim)});
    }
    return out;
}

bool kisayolSuzgeci(const QString& suzgec, const QString& kod)
{
    if (suzgec.isEmpty())
        return true;
    return suzgec.size() == 1 ? kod.startsWith(suzgec) : kod == suzgec;
}

Tkasakisayolfrm::Tkasakisayolfrm(QWidget* parent)
    : core::YerelDialog("kasakisayolfrm", QString::fromUtf8("Cari Hareket Kısayol"), true, parent)
{
    setFixedSize(252, 221);
    setStyleSheet(QStringLiteral("Tkasakisayolfrm { background: rgb(217, 214, 197); }"));
    QFont kalin(QStringLiteral("Arial"));
    kalin.setBold(true);
    setFont(kalin);
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(4, 4, 4, 4);
    kodEdit = new QLineEdit(this);
    kodEdit->setObjectName(QStringLiteral("kodEdit"));
    kodEdit->setMaxLength(2);
    QFont buyuk = kalin;
    buyuk.setPixelSize(24);
    kodEdit->setFont(buyuk);
    liste = new QTableWidget(0, 2, this);
    liste->setObjectName(QStringLiteral("liste"));
    liste->horizontalHeader()->hide();
    liste->verticalHeader()->hide();
    liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste->setFocusPolicy(Qt::NoFocus);
    QFont kucuk(QStringLiteral("Arial"), 8);
    liste->setFont(kucuk);
    liste->setColumnWidth(0, 32);
    liste->horizontalHeader()->setStretchLastSection(true);
    liste->verticalHeader()->setDefaultSectionSize(18);
    y->addWidget(kodEdit);
    y->addWidget(liste, 1);
    kodEdit->installEventFilter(this);
    connect(kodEdit, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString buyukHarf = t.toUpper();
        if (buyukHarf != t)
            kodEdit->setText(buyukHarf);
        suz();
        kodEdit->deselect();
        kodEdit->setCursorPosition(kodEdit->text().size());
        if (kodEdit->text().size() == 2)
            done(QDialog::Accepted);
    });
}

QString Tkasakisayolfrm::gecerliKod() const
{
    const int r = liste->currentRow();
    if (r < 0 || liste->isRowHidden(r))
        return {};
    return liste->item(r, 0)->text();
}

void Tkasakisayolfrm::suz()
{
    const QString s = kodEdit->text();
    int ilk = -1;
    for (int r = 0; r < liste->rowCount(); ++r) {
        const bool gecer = kisayolSuzgeci(s, liste->item(r, 0)->text());
        liste->setRowHidden(r, !gecer);
        if (gecer && ilk < 0)
            ilk = r;
    }
    const int r = liste->currentRow();
    if (r < 0 || liste->isRowHidden(r)) {
        if (ilk >= 0)
            liste->setCurrentCell(ilk, 0);
        else
            liste->setCurrentCell(-1, -1);
    }
}

void Tkasakisayolfrm::satirAdim(int adim)
{
    for (int r = liste->currentRow() + adim; r >= 0 && r < liste->rowCount(); r += adim) {
        if (!liste->isRowHidden(r)) {
            liste->setCurrentCell(r, 0);
            return;
        }
    }
}

QString Tkasakisayolfrm::sec(const QString& metin)
{
    liste->setRowCount(0);
    liste->setRowCount(int(satirlar_.size()));
    for (int r = 0; r < satirlar_.size(); ++r) {
        liste->setItem(r, 0, new QTableWidgetItem(satirlar_[r].kod));
        liste->setItem(r, 1, new QTableWidgetItem(satirlar_[r].isim));
    }
    kodEdit->setText(metin);
    suz();
    int bulunan = -1;
    for (int r = 0; r < satirlar_.size() && bulunan < 0; ++r)
        if (satirlar_[r].kod.startsWith(metin, Qt::CaseInsensitive))
            bulunan = r;
    if (bulunan < 0)
        return {};
    liste->setCurrentCell(bulunan, 0);
    ekranOrtala(this, true, true);
    odakla(kodEdit, false);
    kodEdit->setCursorPosition(kodEdit->text().size());
    const int sonuc = calistir("kisayol", metin);
    return sonuc == QDialog::Accepted ? gecerliKod() : QString();
}

QString Tkasakisayolfrm::kodSec(const QString& metin)
{
    satirlar_ = kisayolListesi(0);
    return sec(metin);
}

QString Tkasakisayolfrm::hesapTuruKodSec(const QString& metin, int hesapTuru)
{
    if (hesapTuru >= 1 && hesapTuru <= 5)
        satirlar_ = kisayolListesi(hesapTuru);
    return sec(metin);
}

bool Tkasakisayolfrm::eventFilter(QObject* hedef, QEvent* olay)
{
    // The line edit selects its text when the window gets the focus: the caret goes back to the end.
    if (hedef == kodEdit && olay->type() == QEvent::FocusIn)
        QTimer::singleShot(0, kodEdit, [e = kodEdit] {
            e->deselect();
            e->setCursorPosition(int(e->text().size()));
        });
    return core::YerelDialog::eventFilter(hedef, olay);
}

bool Tkasakisayolfrm::onizlemeTus(QWidget*, QKeyEvent* olay)
{
    if (enterMi(olay)) {
        done(QDialog::Accepted);
        return true;
    }
    if (olay->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (olay->key() == Qt::Key_Down || olay->key() == Qt::Key_Up) {
        satirAdim(olay->key() == Qt::Key_Down ? 1 : -1);
        kodEdit->setCursorPosition(kodEdit->text().size());
        return true;
    }
    return false;
}

Tkasakisayolfrm& kasakisayolfrm()
{
    if (!tutulan) {
        tutulan = new Tkasakisayolfrm;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, tutulan.data(), &QObject::deleteLater);
    }
    return *tutulan;
}

} // namespace finance
