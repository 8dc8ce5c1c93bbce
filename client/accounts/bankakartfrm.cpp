// The bank list dialog and its rules.
#include "accounts/bankakartfrm.h"

#include "bind_scm.h"
#include "client_context.h"
#include "data2.h"
#include "db_error.h"

#include "grid/column_def.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "ui/two_field_keys.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace accounts {
namespace {
// Validates and stores bank rows through data2, and runs a dialog that lists them in a grid above
// two edit fields. duzeltilenId_ links the two halves: duzelt() copies the selected row and its ID
// into the form, and kaydet() updates when the ID is non-zero and inserts when it is 0. The grid
// model reads straight from liste_, so it has to be detached before liste_ is reopened, closed or
// destroyed. Results come back as a Sonuc value, which the dialog turns into a message, a focus
// change and a reloaded list.
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

BankaTanimlari::Sonuc BankaTanimlari::kaydet(qint64 id, const QString& kisaAd, const QString& isim, qint64& kayitId,
                                             QString& hata)
{
    // Trimming serves only this test: " AB " passes and is handed on with its spaces. The short
    // name is checked first, so two blank fields report KisaAdYok.
    if (kisaAd.trimmed().isEmpty())
        return Sonuc::KisaAdYok;
    if (isim.trimmed().isEmpty())
        return Sonuc::IsimYok;
    try {
        // data2_ is shared through the client context, so field values queued by earlier work are
        // cleared before this save queues its own.
        data2_.listeleriSifirla();
        if (id != 0) {
            data2_.duzeltAlanA(QStringLiteral("BANKAKOD"), kisaAd);
            data2_.duzeltAlanA(QStringLiteral("BANKAISIM"), isim);
            data2_.bankatanimDuzelt(id);
            // The row is read again after the update: none means the update changed nothing.
            if (data2_.bankatanim.isEmpty())
                return Sonuc::Bulunamadi;
            kayitId = id;
            return Sonuc::Guncellendi;
        }
        data2_.ekleAlanA(QStringLiteral("BANKAKOD"), kisaAd);
        data2_.ekleAlanA(QStringLiteral("BANKAISIM"), isim);
        kayitId = data2_.bankatanimEkle();
        return Sonuc::Kaydedildi;
    } catch (const core::DbError& e) {
        // The queued fields are dropped after a failure too, so that the next user of data2_ does
        // not start with them.
        data2_.listeleriSifirla();
        hata = e.message();
        return Sonuc::Hata;
    }
}

QString BankaTanimlari::mesaj(Sonuc sonuc)
{
    switch (sonuc) {
    case Sonuc::Kaydedildi: return s("Banka Kartı Kaydedildi");
    case Sonuc::Guncellendi: return s("Banka Kartı Güncellendi");
    case Sonuc::KisaAdYok: return s("Banka kısa adı girmelisiniz");
    case Sonuc::IsimYok: return s("Banka ismini veya banka açıklamasını girin");
    case Sonuc::Bulunamadi: return s("Kart bulunamadı!");
    case Sonuc::Hata: break;
    }
    // Hata has no fixed text and ends here with an empty string; the caller shows the text
    // returned in hata instead.
    return {};
}

Tbankakartfrm::Tbankakartfrm(QWidget* parent)
    : QDialog(parent), liste_(core::ClientContext::current()->data.FirmaConnection)
{
    setObjectName(QStringLiteral("bankakartfrm"));
    setWindowTitle(s("Banka Tanımları"));
    auto* kok = new QVBoxLayout(this);
    izgara = new grid::GridView(this);
    model_ = new grid::GridModel(this);
    model_->setColumns({grid::column("BANKAKOD", "Banka Kısa Adı", 120), grid::column("BANKAISIM", "Banka İsmi", 280)});
    izgara->setGridModel(model_);
    izgara->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* duzeltEylemi = new QAction(s("Düzelt"), izgara);
    connect(duzeltEylemi, &QAction::triggered, this, &Tbankakartfrm::duzelt);
    izgara->addAction(duzeltEylemi);
    kok->addWidget(izgara, 1);

    auto* form = new QFormLayout;
    kisaAdEdit = new QLineEdit(this);
    kisaAdEdit->setMaxLength(20);
    isimEdit = new QLineEdit(this);
    isimEdit->setMaxLength(50);
    form->addRow(s("Kısa Adı"), kisaAdEdit);
    form->addRow(s("Banka İsmi"), isimEdit);
    kok->addLayout(form);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    kaydetDugmesi = new QPushButton(QStringLiteral("Kaydet"), this);
    // Push buttons in a QDialog are auto-default, so Enter in a field would press one of them.
    // With that off, the key is left to eventFilter().
    kaydetDugmesi->setAutoDefault(false);
    auto* kapat = new QPushButton(QStringLiteral("Kapat"), this);
    kapat->setAutoDefault(false);
    dugmeler->addWidget(kaydetDugmesi);
    dugmeler->addWidget(kapat);
    kok->addLayout(dugmeler);
    connect(kaydetDugmesi, &QPushButton::clicked, this, &Tbankakartfrm::kaydet);
    connect(kapat, &QPushButton::clicked, this, &QDialog::reject);
    kisaAdEdit->installEventFilter(this);
    isimEdit->installEventFilter(this);
    resize(460, 380);
}

Tbankakartfrm::~Tbankakartfrm()
{
    // liste_ is a member and is destroyed before QObject deletes the child model_, so the model
    // must let go of it first.
    model_->setDataset(nullptr);
}

// konum is the ID of the bank to select, not a row number. With 0, or an ID that is not in the
// list, the first row is selected; an empty list selects nothing.
void Tbankakartfrm::listeyiAc(qint64 konum)
{
    model_->setDataset(nullptr);
    liste_.setSql(QStringLiteral("SELECT ID,BANKAKOD,BANKAISIM from bankatanim ORDER BY BANKAKOD ASC"));
    try {
        liste_.open();
    } catch (const core::DbError& e) {
        // The failure is reported here and not passed on, so callers continue as they do after a
        // successful open.
        scm_mesaj_kritikdur(e.message());
    }
    model_->setDataset(&liste_);
    int satir = 0;
    if (konum > 0)
        for (liste_.first(); !liste_.eof(); liste_.next())
            if (liste_.integer(QStringLiteral("ID")) == konum) {
                satir = liste_.recNo();
                break;
            }
    if (!liste_.isEmpty())
        izgara->setCurrentSourceRow(satir);
}

void Tbankakartfrm::ac()
{
    duzeltilenId_ = 0;
    kisaAdEdit->clear();
    isimEdit->clear();
    listeyiAc(0);
    kisaAdEdit->setFocus();
}

int Tbankakartfrm::goster()
{
    ac();
    return exec();
}

void Tbankakartfrm::duzelt()
{
    const int satir = izgara->currentSourceRow();
    // The order matters: moveTo() places liste_ on the selected row, and only then does the ID
    // read belong to that row.
    if (liste_.isEmpty() || satir < 0 || !liste_.moveTo(satir) || liste_.integer(QStringLiteral("ID")) == 0) {
        scm_mesaj_kritikdur(s("Giriş Seçilmedi ya da Liste Boş"));
        return;
    }
    duzeltilenId_ = liste_.integer(QStringLiteral("ID"));
    kisaAdEdit->setText(liste_.text(QStringLiteral("BANKAKOD")));
    isimEdit->setText(liste_.text(QStringLiteral("BANKAISIM")));
    kisaAdEdit->setFocus();
}

bool Tbankakartfrm::kaydet()
{
    BankaTanimlari kurallar(core::ClientContext::current()->data2);
    qint64 id = 0;
    QString hata;
    const auto sonuc = kurallar.kaydet(duzeltilenId_, kisaAdEdit->text(), isimEdit->text(), id, hata);
    switch (sonuc) {
    // The typed texts and duzeltilenId_ stay as they are, so the user can fill in the blank field
    // and save the same bank again.
    case BankaTanimlari::Sonuc::KisaAdYok:
    case BankaTanimlari::Sonuc::IsimYok:
        scm_mesaj2_kritikdur(BankaTanimlari::mesaj(sonuc), 2, this);
        (sonuc == BankaTanimlari::Sonuc::KisaAdYok ? kisaAdEdit : isimEdit)->setFocus();
        return false;
    case BankaTanimlari::Sonuc::Bulunamadi:
        // The list without the gone bank; the typed texts stay and save as a new bank.
        scm_mesaj_kritikdur(BankaTanimlari::mesaj(sonuc));
        duzeltilenId_ = 0;
        listeyiAc(0);
        return false;
    case BankaTanimlari::Sonuc::Hata:
        scm_mesaj_kritikdur(hata);
        return false;
    default:
        break;
    }
    // Only a new bank is looked up in the reloaded list; after an update the selection returns to
    // the first row.
    listeyiAc(sonuc == BankaTanimlari::Sonuc::Kaydedildi ? id : 0);
    kisaAdEdit->clear();
    isimEdit->clear();
    scm_mesaj2_tamam(BankaTanimlari::mesaj(sonuc), 1, this);
    // Without this reset, the next bank typed in would overwrite the one just edited.
    duzeltilenId_ = 0;
    kisaAdEdit->setFocus();
    return true;
}

// twoFieldKey() gets the key, which field has it, and four actions: go to the name, go back to the
// short name, save, close. A key it handles is consumed here and does not reach the line edit.
bool Tbankakartfrm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress
        && ui::twoFieldKey(static_cast<QKeyEvent*>(event)->key(), watched == kisaAdEdit, watched == isimEdit,
                           {[this] { isimEdit->setFocus(); }, [this] { kisaAdEdit->setFocus(); }, [this] { kaydet(); },
                            [this] { reject(); }}))
        return true;
    return QDialog::eventFilter(watched, event);
}

// Accepting, rejecting and the window's close button all end in done(), so the list is released on
// each of these paths; ac() opens it again for the next showing.
void Tbankakartfrm::done(int sonuc)
{
    model_->setDataset(nullptr);
    liste_.close();
    QDialog::done(sonuc);
}

} // namespace accounts
