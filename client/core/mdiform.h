// Tmdiform, the client's main window: the desktop with the version, firm and user labels, the
// product picture and the firm logo, the open-window bar on the left, the status bar and the
// three timers. Every show runs the start-up after login once (startup.h) from a queued call;
// the change of user and the confirmed close are here. The commands (tool bars, left menu,
// desktop popup, keys, barcode line) and the extension host are built with the window
// (mdi_komutlar.h); notes, reminders, lock, credits and the message feed belong to later areas:
// they fill the hooks, which do nothing until then.
#pragma once

#include <QMainWindow>

#include <QList>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QKeyEvent;
class QMenu;
class QTimer;
class QToolBar;

namespace core {

class ClientContext;
class EklentiHost;
class FormListe;
class SolMenu;
class Tacilisfrm;

// Steps of the start-up, the closing and Timer3 that other areas fill.
struct MdiKancalari {
    std::function<void()> eklentiMenusuOlustur; // start-up 12: extensions loaded, "Eklentiler" rebuilt
    std::function<void()> solMenuOlustur;       // start-up 14: the left menu panel
    std::function<void()> menuleriAyarla;       // start-up 23: the menu rights
    std::function<void()> notlariYukle;         // start-up 24: the desktop notes
    std::function<void()> hatirlatmaKontrol;    // Timer3: the reminders due today
    std::function<void()> mesajAkisiBaslat;     // Timer3: a new message-feed thread
    std::function<void()> eklentiTumunuKapat;   // closing 3: every extension closes its windows
    std::function<void()> notlariKaydet;        // closing 4: the desktop notes saved
    std::function<void()> masaustuNotu;         // popup "Masaüstü Notu": a new desktop note
    std::function<void()> kilitle;              // "Kilitle (Alt+L)": the screen lock
    std::function<void()> gizliKrediler;        // Label1, Label6: the hidden credits window
};

class Tmdiform : public QMainWindow {
    Q_OBJECT
public:
    explicit Tmdiform(ClientContext& context, QWidget* parent = nullptr);
    ~Tmdiform() override;

    ClientContext& context() const { return context_; }
    FormListe& formListe() const { return *formListe_; }

    void basliklariYaz();         // labels and title from the kept login values
    void faturaTanimAc();         // the layout table and the special-code captions; throws DbError
    void logoYukle();             // Panel6 shows the firm logo, or hides without one
    void masaustuYerlestir(bool baslangic);
    static void hataSesiCal();
    bool kullaniciDegistir();     // the change of user; false (nothing changed) when a window refused to close
    void kapanisIslemleri();      // closing steps 2-4, without the question
    void kutuphaneGeriCagirmalariniVer(); // start-up 11: the callbacks to VELT_RPR and VELT_MSG

    // The record-open callback's work: kinds 1-9 to their openers, any other kind nothing.
    void islemAc(int tur, const QString& anahtar, const std::function<void()>& yenile);
    bool epostaGonder(const QStringList& alicilar, const QStringList& ekler);

    // Commands (mdi_komutlar.cpp). `komut` finds a tool button or a drop-down item by its
    // caption; the menu rights (`menuleriAyarla`, through yetki_menuleriayarla) show or hide
    // them and the drop-downs whose items are all hidden.
    QAction* komut(const QString& metin) const;
    void komutuGoster(const QString& metin, bool goster);
    void menuleriAyarla();
    void faturaDizayniGoster(); // the layout designer, made once and shown again while open
    void eklentiMenusuOlustur();
    void eklentiMenuTikla(QAction* oge);
    void eklentiYoneticisiAc();
    QString modulYetkiVer(const QString& modul, const QString& anahtar) const;
    EklentiHost& eklentiHost() const { return *eklentiHost_; }
    SolMenu& solMenu() const { return *solMenu_; }
    QWidget* eklentiYoneticisi() const { return eklentiYoneticisi_; }

    // Login values kept at every start-up.
    QString kullanici, firmaIsim, calismaYili, programSurumu;

    MdiKancalari kancalar;
    Tacilisfrm* acilisfrm = nullptr;                 // the splash, hidden by the first start-up
    std::function<void(int)> sonlandir;             // requests the program's end with an exit code
    int baslangicSayisi() const { return baslangicSayisi_; }
    QString programKlasoru; // the program's folder with a closing "/": Eklentiler/, SQLRep/, VELTEntegre.ini

    QWidget* Panel5 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* surumlabel = nullptr;
    QLabel* firmalabel = nullptr;
    QLabel* kullanicilabel = nullptr;
    QWidget* Panel4 = nullptr;
    QWidget* Panel6 = nullptr;
    QLabel* firmalogo = nullptr;
    QWidget* solpanel = nullptr;
    QWidget* solmenuarkapanel = nullptr;
    QWidget* formlistepanel = nullptr;
    QLabel* durumPanelleri[5] = {};
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QTimer* Timer3 = nullptr;
    QList<QToolBar*> bantlar;       // the cool bar: "Genel İşlemler", "Tanımlar", "Diğer"
    QMenu* eklentilerMenusu = nullptr;
    QMenu* PopupMenu1 = nullptr;    // the desktop's popup
    QLineEdit* Edit1 = nullptr;     // the barcode line, behind the left panel
    QLabel* Label1 = nullptr;       // tiny transparent labels on Panel4 and Panel6
    QLabel* Label6 = nullptr;

signals:
    void baslangicBitti(bool hazir); // after every run of the start-up sequence

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void baslangicCalistir();
    void Timer1Timer();
    void Timer3Timer();
    void kur();
    void komutlariKur();
    bool tusIsle(QKeyEvent* event);
    bool barkodTusu(QKeyEvent* event);
    void barkodKomutu();
    void eklentiHostunuKur();

    ClientContext& context_;
    FormListe* formListe_ = nullptr;
    std::unique_ptr<EklentiHost> eklentiHost_;
    SolMenu* solMenu_ = nullptr;
    QPointer<QWidget> eklentiYoneticisi_;
    QPointer<QWidget> faturaDizayn_;
    bool baslangicBekliyor_ = false;
    bool baslangicCalisiyor_ = false;
    bool kapaniyor_ = false;
    int baslangicSayisi_ = 0;
    // The window's state before a change of user hid it, until the new start-up ends: a window
    // manager forgets a hidden window's state (maximised) and may drop it on the next show.
    std::optional<Qt::WindowStates> degisimOncesiDurum_;
};

} // namespace core
