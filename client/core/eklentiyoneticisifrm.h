// Teklentiyoneticisifrm, "Eklentiler Yöneticisi": one panel per loaded plug-in (name,
// description, file, version, author and a "Çalıştır" button) in a vertical scroller. It is in
// the open-window bar while it exists and is freed when closed.
#pragma once

#include <QList>
#include <QWidget>

class QPushButton;
class QScrollArea;

namespace core {

class EklentiHost;

class Teklentiyoneticisifrm : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPanelYuksekligi = 111;

    explicit Teklentiyoneticisifrm(EklentiHost& host, QWidget* parent = nullptr);
    ~Teklentiyoneticisifrm() override;

    void goster();
    void calistirTikla(QObject* buton);

    QWidget* icPanel() const { return icPanel_; }
    QList<QWidget*> paneller() const { return paneller_; }
    QList<QPushButton*> calistirButonlari() const { return butonlar_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void panelOlustur(int indeks);

    EklentiHost& host_;
    QScrollArea* kaydirici_ = nullptr;
    QWidget* icPanel_ = nullptr;
    QList<QWidget*> paneller_;
    QList<QPushButton*> butonlar_;
};

} // namespace core
