// The console runs a statement inside a transaction: a statement that returns no rows set is a
// failure, as the console reports it, and is rolled back so that a reported failure leaves the
// firm database as it was. The server's message is not shown.
#include "konsolfrm.h"

#include "bicimliyazdirfrm.h"
#include "formlar.h"
#include "loginfrm.h"
#include "mesajfrm.h"
#include "yerel_dialog_sonuclari.h"

#include "db/connection.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

namespace core {

// The connection and the login form are kept as references, so both must outlive the console.
Tkonsolfrm::Tkonsolfrm(db::Connection& baglanti, Tloginfrm& login, QWidget* parent)
    : YerelDialog("konsolfrm", QStringLiteral("Sql Konsolu"), false, parent), baglanti_(baglanti), login_(login)
{
    auto* dikey = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral("SQL Sorgusu"), this));
    ust->addStretch();
    ust->addWidget(new QLabel(QStringLiteral("(F5 : Sorguyu Çalıştır)"), this));
    dikey->addLayout(ust);
    auto* memolar = new QHBoxLayout;
    SQL = new QPlainTextEdit(this);
    SQL->setObjectName(QStringLiteral("SQL"));
    cikti = new QPlainTextEdit(this);
    cikti->setObjectName(QStringLiteral("cikti"));
    cikti->setReadOnly(true);
    QFont sabit(QStringLiteral("Courier New"), 9);
    SQL->setFont(sabit);
    cikti->setFont(sabit);
    memolar->addWidget(SQL, 3);
    memolar->addWidget(cikti, 2);
    dikey->addLayout(memolar, 2);
    dikey->addWidget(new QLabel(QStringLiteral("Sonuç Tablosu"), this));
    // The model is a child of the dialog and starts without a dataset; sonucuGoster gives it rows
    // and columns after the first query that succeeds.
    model_ = new grid::GridModel(this);
    sonucTablosu = new grid::GridView(this);
    sonucTablosu->setObjectName(QStringLiteral("sonucTablosu"));
    sonucTablosu->setGridModel(model_);
    dikey->addWidget(sonucTablosu, 3);

    auto* alt = new QHBoxLayout;
    excelButon = new QPushButton(QStringLiteral("Excel'e Gönder"), this);
    bicimButon = new QPushButton(QStringLiteral("Biçimi Yazdır"), this);
    auto* bicim = new QMenu(bicimButon);
    // Both entries call the same method; the flag alone picks the page, true for upright (Dikey)
    // and false for sideways (Yatay).
    connect(bicim->addAction(QStringLiteral("A4 Kağıdına Dikey")), &QAction::triggered, this, [this] { bicimiYazdir(true); });
    connect(bicim->addAction(QStringLiteral("A4 Kağıdına Yatay")), &QAction::triggered, this, [this] { bicimiYazdir(false); });
    bicimButon->setMenu(bicim);
    kapatButon = new QPushButton(QStringLiteral("Kapat"), this);
    connect(excelButon, &QPushButton::clicked, this, &Tkonsolfrm::exceleGonder);
    connect(kapatButon, &QPushButton::clicked, this, [this] { done(kIptal); });
    alt->addWidget(excelButon);
    alt->addWidget(bicimButon);
    alt->addStretch();
    alt->addWidget(kapatButon);
    dikey->addLayout(alt);
    setFixedSize(780, 560);
}

// Only the two memos are emptied; sonuc_ and the grid keep the rows of the last successful query.
// The clearing comes before the first yaz, which appends to the output memo and would otherwise
// lose its line.
void Tkonsolfrm::hazirla()
{
    SQL->clear();
    cikti->clear();
    yaz(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) + QStringLiteral(" Sql Konsolu Yüklendi"));
    odakla(SQL, false);
}

int Tkonsolfrm::ac()
{
    hazirla();
    ekranOrtala(this, true, true);
    return calistir(yerel::konsol, windowTitle());
}

void Tkonsolfrm::yaz(const QString& satir) { cikti->appendPlainText(satir); }

// Rows are read into a local dataset and replace sonuc_ only after the commit, so a failed
// statement leaves the previous result in the grid and open to export or print. The inner block
// ends the transaction's life before the outcome is written.
void Tkonsolfrm::sorguCalistir()
{
    yaz(cizgi());
    yaz(QStringLiteral("Sql Sorgusu Çalıştırılıyor"));
    const QString metin = SQL->toPlainText(); // every line of the memo, as typed
    db::Dataset okunan;
    bool tamam = false;
    {
        db::Transaction islem(baglanti_);
        // The order matters: nothing is sent when the transaction did not start, and the fields
        // are counted only after the query succeeded. The test is on columns, not on rows, so a
        // SELECT that brings columns but finds no record still passes, with a count of 0.
        tamam = islem.started() && baglanti_.query(metin, okunan) && okunan.fieldCount() > 0;
        if (tamam)
            tamam = islem.commit();
        else
            islem.rollback();
    }
    if (!tamam) {
        yaz(QStringLiteral("Sorgu Başarısız..."));
        yaz(cizgi());
        return;
    }
    // The rows move into the member because the model is given the address of sonuc_; a pointer to
    // the local dataset would dangle once this method returns.
    sonuc_ = std::move(okunan);
    sonucuGoster();
    yaz(QStringLiteral("Sorgu Başarıyla Gerçekleştirildi"));
    yaz(QStringLiteral("Sorgunun Dönderdiği Kayıt Sayısı :") + QString::number(sonuc_.recordCount()));
    yaz(cizgi());
}

// One column per field of the rows, titled by its name.
void Tkonsolfrm::sonucuGoster()
{
    QList<grid::ColumnDef> kolonlar;
    for (const QString& alan : sonuc_.fieldNames())
        kolonlar.append({alan, alan, 90});
    model_->setDataset(&sonuc_);
    model_->setColumns(kolonlar);
}

bool Tkonsolfrm::exceleGonder()
{
    // The export fills in the reason when it fails, and that text is what the user sees in the
    // message.
    QString neden;
    if (login_.exceleAktar(sonucTablosu, &neden))
        return true;
    mesajfrm().basarisizGoster(neden);
    return false;
}

void Tkonsolfrm::bicimiYazdir(bool dikey)
{
    bicimliyazdirfrm().gridYazdir(sonucTablosu, dikey, QStringLiteral("Sql Sorgu Sonucu"));
}

bool Tkonsolfrm::onizlemeTus(QWidget* hedef, QKeyEvent* olay)
{
    // A QPlainTextEdit is a scroll area with a separate viewport widget, so the key's target may
    // be either one and both are tested for each memo. F5 pressed elsewhere, such as on the grid
    // or a button, is left unhandled.
    if (olay->key() == Qt::Key_F5 && (hedef == SQL || hedef == cikti || hedef == SQL->viewport()
                                      || hedef == cikti->viewport())) {
        sorguCalistir();
        return true;
    }
    return false;
}

} // namespace core
