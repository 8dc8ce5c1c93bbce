// Tmainfrm "Veritabanı Güncelleme": the ticked firms' databases brought to the schema of
// VELT_DB_Update one after the other, the outcome per firm in ACIKLAMA.
#pragma once

#include "db_update_kutuphanesi.h"
#include "frame/firmafrm.h"

#include <memory>

class QLabel;

namespace dbupdateext {

class Tmainfrm : public srvframe::Tfirmafrm {
    Q_OBJECT
public:
    // Takes the loaded library and keeps it until the window is freed.
    explicit Tmainfrm(std::unique_ptr<DbUpdateKutuphanesi> kutuphane, QWidget* owner = nullptr);
    ~Tmainfrm() override;

    void btn_guncelleClick();
    // The tooltip of a row: the steps the database refused, one per line.
    QString satirIpucu(int row) const;
    const DbUpdateKutuphanesi& kutuphane() const { return *kutuphane_; }

    QPushButton* btn_guncelle = nullptr;
    QLabel* lbl_surum = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void seciliYansit();
    void durumYaz(const QString& text, const QString& ipucu = {});
    void firmaGuncelle();

    std::unique_ptr<DbUpdateKutuphanesi> kutuphane_;
    bool calisiyor_ = false;
};

// Loads the library ("VELT_DB_Update.dll Kütüphanesi Bulunamadı" and no window without it),
// then the frame's start routine.
void eklenti_calistir();

} // namespace dbupdateext
