// The module-rights window Tmodulyetkifrm (modulyetki_ac): a user or user group and, for each
// application extension with a rights editor, a row whose "Düzenle" runs that editor over the
// rights the service keeps for the user (key = user ID) or group (key = minus the group number).
#pragma once

#include "app_extensions.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace manager {

class Tmodulyetkifrm : public QWidget {
    Q_OBJECT
public:
    explicit Tmodulyetkifrm(QWidget* parent = nullptr);

    // Users and groups, the scan, the rows; shown without blocking.
    void ac();
    // "Düzenle" on the row of entry `position`.
    void duzenle(int position);

    QRadioButton* rb_kullanici = nullptr;
    QRadioButton* rb_grup = nullptr;
    QComboBox* c = nullptr; // "Kullanıcı"
    QComboBox* b = nullptr; // "Kullanıcı Grubu"
    QLabel* lbl_liste = nullptr; // "Kullanıcı" or "Kullanıcı Grubu"
    QLabel* lbl_bos = nullptr;
    QLabel* lbl_grupnotu = nullptr; // shown while the chosen user belongs to a group
    QList<QWidget*> satirlar;
    QList<QPushButton*> duzenleButonlari;
    QList<AppExtensionEntry> entries;
    QList<int> userIds;
    QStringList groups; // the lines of kullanicigrup_listesi
    QPushButton* btn_kapat = nullptr;

public slots:
    void listeGoster();
    // The note of the chosen user's group: its rights apply at login, the user's own do not.
    void grupNotuGoster();

private:
    // The group of the chosen user's card, 0 for none or when it cannot be read; and the note
    // that says so, empty for a user without a group.
    int seciliKullaniciGrubu() const;
    QString grupNotu(int group) const;
    void kullanicilariYukle();
    void satirlariKur();
    QWidget* satir(int position);

    QWidget* content_ = nullptr;
};

// Opens a new module-rights window (page 7).
Tmodulyetkifrm* modulyetki_ac();

} // namespace manager
