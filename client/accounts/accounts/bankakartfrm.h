// Tbankakartfrm "Banka Tanımları": the bank list (bankatanim by BANKAKOD), "Düzelt" on a row, and
// the save of a new or changed bank through the record writer (Tdata2.bankatanimEkle /
// bankatanimDuzelt). No delete and no rights check; two banks may share a short name.
#pragma once

#include "query.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace core { class Tdata2; }
namespace grid { class GridModel; class GridView; }

namespace accounts {

// The dialog's rules without the window: the checks and the write.
class BankaTanimlari {
public:
    // Bulunamadi: the bank being changed is gone (another user deleted it); nothing was written.
    enum class Sonuc { Kaydedildi, Guncellendi, KisaAdYok, IsimYok, Bulunamadi, Hata };
    explicit BankaTanimlari(core::Tdata2& data2) : data2_(data2) {}
    // Inserts (id 0) or updates the bank; the new or changed ID in `kayitId`, the database's
    // message in `hata` on Hata. Bad input writes nothing.
    Sonuc kaydet(qint64 id, const QString& kisaAd, const QString& isim, qint64& kayitId, QString& hata);
    static QString mesaj(Sonuc s);

private:
    core::Tdata2& data2_;
};

class Tbankakartfrm : public QDialog {
    Q_OBJECT
public:
    explicit Tbankakartfrm(QWidget* parent = nullptr);
    ~Tbankakartfrm() override;

    // The main window's entry: cleared, the list opened, shown modally; the dialog's result.
    int goster();
    // What showing does: the changed-bank ID cleared, the list opened, the short name focused.
    void ac();
    void done(int sonuc) override; // closing closes the list

    void duzelt();   // "Düzelt" on the current row
    bool kaydet();   // the save button; true when written
    qint64 duzeltilenId() const { return duzeltilenId_; }
    const core::Query& liste() const { return liste_; }

    QLineEdit* kisaAdEdit = nullptr;
    QLineEdit* isimEdit = nullptr;
    grid::GridView* izgara = nullptr;
    QPushButton* kaydetDugmesi = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void listeyiAc(qint64 konum);

    core::Query liste_;
    grid::GridModel* model_ = nullptr;
    qint64 duzeltilenId_ = 0;
};

} // namespace accounts
