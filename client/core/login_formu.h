// The shown form of Tloginfrm: a local login without the login server. Firms and working years
// come from the local tables, the user from the local user table or the installation's maker
// login; the chosen year's connection string opens the firm connection. F5 opens the SQL
// console for the administrator. No command of the client shows it.
#pragma once

#include "yerel_giris.h"

#include <QWidget>

class QComboBox;
class QImage;
class QLineEdit;
class QPushButton;

namespace core {

class Tdata;
class Tkonsolfrm;
class Tloginfrm;
class Tveritabanihatasifrm;

class LoginFormu : public QWidget {
    Q_OBJECT
public:
    LoginFormu(Tloginfrm& login, Tdata& data, YerelGirisAyarlari ayarlar, QWidget* parent = nullptr);

    // On show: the parameter table of the current folder (desktop picture, folders), the firm
    // logo, the local tables, the firm list (first firm) and its working years (last year), the
    // splash hidden; false after the message when a local table cannot be opened.
    bool formuGoster();
    void calismaYillariniYukle();
    void tamamClick(); // the login
    void firmaClick();
    void konsolAc();   // F5

    // The login that went through: the rights level and the user name shown.
    int yetki = 0;
    QString gorunenAd;

    QComboBox* firmacombo = nullptr;
    QComboBox* yilcombo = nullptr;
    QLineEdit* kullaniciedit = nullptr;
    QLineEdit* sifreedit = nullptr;
    QPushButton* tamamButon = nullptr;
    QPushButton* firmaButon = nullptr;
    QPushButton* kapatButon = nullptr;
    Tkonsolfrm* konsol = nullptr;
    Tveritabanihatasifrm* veritabanihatasi = nullptr;

signals:
    // The main window's part of a login: the user name shown, the firm and the year caption.
    void girisYapildi(const QString& kullanici, const QString& firma, const QString& yil);
    void programiBitir(); // "Kapat": the program ends
    // The main window's part of the opening: the desktop picture of the parameter table (when
    // the file is there), the firm logo (a null image hides its panel), the splash hidden.
    void masaustuResmi(const QString& dosya);
    void firmaLogosuGoster(const QImage& logo);
    void acilisEkraniniGizle();

protected:
    bool eventFilter(QObject* hedef, QEvent* olay) override;

private:
    bool firmayaBaglan(); // step 4: the chosen year's connection string
    void alanlariTemizle();
    void firmaListesiniYukle();

    Tloginfrm& login_;
    Tdata& data_;
    YerelGiris giris_;
    QList<tcalismayililistesi> yillar_;
};

} // namespace core
