// What card and document windows share: widgets bound to record columns with the change mark,
// the open-window bar while the window exists, freeing on close (with the window's question
// when changed), the keys F3 F4 F5 F8, Ctrl+Left/Right, Ctrl+Tab (open-window chooser), Ctrl+H
// (calculator on the focused number), Enter and Esc along the field chain, the shortcut hints
// of the focused field, and a modal run whose result follows the dialogs' convention (minus the
// saved ID when confirmed, 1 when cancelled).
#pragma once

#include "field_binding.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QEventLoop;
class QHBoxLayout;
class QPushButton;

namespace core {

class RecordWindow : public QWidget {
    Q_OBJECT
public:
    explicit RecordWindow(QWidget* parent = nullptr);
    ~RecordWindow() override;

    // Binds a widget to a column; bound widgets join the Enter/Esc chain in binding order.
    void alanBagla(QWidget* widget, const QString& kolon, AlanTuru tur);
    // A widget of the chain that is not bound to a column.
    void zincireEkle(QWidget* widget);
    const QList<QPointer<QWidget>>& alanZinciri() const { return zincir_; }
    // Enter on the last field of the chain: the default does nothing; a window may save there.
    void setZincirSonu(std::function<void()> sonu) { zincirSonu_ = std::move(sonu); }
    FieldBindings& baglar() { return baglar_; }
    const FieldBindings& baglar() const { return baglar_; }

    // The shortcut text ("Enter/Kodu Bul|F2/Listeden Seç") shown beside `alan` while it has the
    // focus; placement 0 below, 1 above, 2 inside the lower right corner. Bound again it
    // replaces the text; an empty text takes the field's hint away.
    void ipucuBagla(QWidget* alan, const QString& kisayollar, int yerlesim = 0);
    QWidget* ipucuPaneli() const { return ipucu_.data(); }

    bool degisiklikVar() const { return degisiklik_; }
    void setDegisiklikVar(bool var);

    // Shows the window modally and returns when it closed: the result done() gave, 1 when it
    // was closed otherwise. The window is not freed by its close then; the caller frees it.
    int modalCalistir();
    void done(int sonuc);
    bool modalMi() const { return bool(modalDongu_); }
    int modalSonuc() const { return modalSonuc_; }

    // Shows the window non-modally in front.
    void goster();

    // Asks the window's question when there are unsaved changes; true when it may go.
    bool degisiklikOnayi();

public Q_SLOTS:
    void degisti(); // a user edit: sets the change mark
    void sec();     // Ctrl+Tab: the open-window chooser

Q_SIGNALS:
    void degisiklikDegisti(bool var);

protected:
    // The keys' actions; a window fills the ones it has.
    virtual void secTusu() {}           // F3
    virtual void kaydetTusu() {}        // F5
    virtual void yeniTusu() {}          // F8
    virtual void adimTusu(bool ileri) { Q_UNUSED(ileri) } // Ctrl+Left / Ctrl+Right
    // The question asked before closing or clearing a changed window; empty: none.
    virtual QString kapatmaSorusu() const { return {}; }

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override; // watches every child's keys from now on
    bool eventFilter(QObject* watched, QEvent* event) override;

    // A button of the window's button row that never takes the focus from the fields.
    QPushButton* dugmeEkle(const QString& metin, QHBoxLayout* satir);

    void hesapMakinesi();         // Ctrl+H on the focused number
    void zincirdeIlerle(bool ileri);

private:
    FieldBindings baglar_;
    QList<QPointer<QWidget>> zincir_;
    std::function<void()> zincirSonu_;
    struct Ipucu {
        QString metin;
        int yerlesim = 0;
    };
    QHash<QWidget*, Ipucu> ipuclari_;
    QPointer<QWidget> ipucu_;
    bool degisiklik_ = false;
    QEventLoop* modalDongu_ = nullptr;
    int modalSonuc_ = 1;
};

} // namespace core
