// The open-window bar: every registered window in registration order (all-list, with a closed
// flag), the ones still open (open-list), and one row per open window on the main window's
// panel `formlistepanel`: a caption button that brings it to front and a close button.
// A window registered twice has two rows until it goes. A registered window that is destroyed
// leaves the bar even without unregistering, so no row ever points at a freed window.
#pragma once

#include <QIcon>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QToolButton;
class QWidget;

namespace core {

class FormListe : public QObject {
    Q_OBJECT
public:
    static constexpr int kSatirYuksekligi = 19;
    static constexpr int kBaslikUzunlugu = 30;

    explicit FormListe(QWidget* panel, QObject* parent = nullptr);
    void setKapatImge(const QIcon& icon) { kapatImge_ = icon; }

    void sifirla();
    void ekle(QWidget* pencere);
    void kaldir(QWidget* pencere);
    void sec();                 // the chooser, newest window preselected; nothing when none is open
    bool tumunukapat();         // true when every open window agreed to close
    void yenile();              // redraws when a caption changed
    void ciz();
    void goster(int satir);
    bool kapat(int satir);      // the window's own close handling decides
    static QString kisalt(const QString& metin, int n);
    static QString dugmeMetni(const QString& baslik);

    int acikSayisi() const { return int(acik_.size()); }
    QList<QWidget*> acikPencereler() const;
    QList<QToolButton*> baslikButonlari() const { return baslikButonlari_; }
    QList<QToolButton*> kapatButonlari() const { return kapatButonlari_; }

private:
    struct Kayit {
        const QObject* adres;           // compared only, never used after the window went
        QPointer<QWidget> pencere;
        bool kapali = false;
    };
    void acikListeyiKur();
    void kaldirNesne(const QObject* nesne);
    void butonlariBirak();
    QWidget* satirPenceresi(int satir) const;
    int satirOf(QObject* buton) const;

    QWidget* panel_;
    QIcon kapatImge_;
    QList<Kayit> tum_;
    QList<QPointer<QWidget>> acik_;
    QList<QToolButton*> baslikButonlari_, kapatButonlari_;
};

// The bar of the current client context, for windows of every area; nothing without one.
void formliste_ekle(QWidget* pencere);
void formliste_kaldir(QWidget* pencere);
void formliste_sec();

} // namespace core
