// Tfiyatkopyalafrm "Fiyat Kopyalama / Değiştirme": asks how stock prices are copied from one
// price column to another (copy mode, with the column panel) or changed in place (change
// mode): source and target column, a percentage and the decimals. It computes nothing; after a
// true answer the caller reads liste1, liste2 (indexes), yuzdeOrani() and ondalik (index).
// Shared by the client and the price-management plug-in, so it uses only platform pieces.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Tfiyatkopyalafrm : public QDialog {
    Q_OBJECT
public:
    static constexpr int kKopyaYuksekligi = 261;
    static constexpr int kDegistirmeYuksekligi = 196;

    explicit Tfiyatkopyalafrm(QWidget* parent = nullptr);

    // 1 copy mode, anything else change mode; every control back to its default, then modal.
    // True on "Tamam"; false on "İptal", Esc in the first field or the close box.
    bool secenekSor(int mod);

    // The typed percentage (Turkish decimal comma); 0 when the text is no number. "Tamam"
    // refuses a text that is no number or is below 0.
    double yuzdeOrani() const;
    // The refusal of a negative percentage as typed (`metin`): "-5" typed for five per cent off
    // would turn every price it reaches negative.
    static QString eksiYuzdeNedeni(const QString& metin);

    QWidget* Panel3 = nullptr;
    QWidget* Panel4 = nullptr;
    QComboBox* liste1 = nullptr;
    QComboBox* liste2 = nullptr;
    QLineEdit* yuzdeoran = nullptr;
    QComboBox* ondalik = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* Kaydet = nullptr;
    QPushButton* Kapat = nullptr;

protected:
    bool eventFilter(QObject* hedef, QEvent* olay) override;

private:
    void tamam();
    QList<QWidget*> zincir() const;
};
