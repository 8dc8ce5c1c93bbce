// The calculator's working: an adding machine with one pending operation, no precedence, a
// one-value memory and a tape of completed operations. The display uses "," for decimals.
#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace scm {

class HesapMakinesi {
public:
    struct Satir {
        QString A;   // operation text, at most 20 characters
        double B;    // value
    };
    enum Islem { Yok = -1, Topla = 0, Cikar = 1, Carp = 2, Bol = 3, Esit = -1 };

    explicit HesapMakinesi(double baslangic = 0);

    void basla();                 // start values of the state (display and memory stay)
    void rakam(int d);            // 0..9
    void nokta();
    void islem(int o);            // Topla..Bol, or Esit (-1)
    void temizle();               // "C"
    void geriSil();               // "<"
    void mArti();                 // memory = display value
    void mTemizle();              // memory = 0
    void mGeriCagir();            // display = memory
    void seritSatiri(int satir);  // double click on a tape row
    // One key of a scripted key string: digits . , + - x * / = C < and M+ MC MR; returns the
    // number of characters used (0 for an unknown one).
    int tusla(const QString& tuslar, int konum);

    const QString& ekran() const { return ekran_; }
    std::optional<double> ekranDegeri() const;   // the tolerant reading of the display
    // The display value to hand back; a display that reads as no number is reported instead.
    std::optional<double> sonucDegeri();
    const QList<Satir>& serit() const { return serit_; }
    double hafiza() const { return hafiza_; }

    // Shows an error (division by zero, a display that no longer reads as a number).
    std::function<void(const QString&)> hataBildir;

private:
    bool oku(double* deger);      // display value, or reports the conversion error
    QString ekran_;
    QList<Satir> serit_;
    int bekleyen_ = Yok;
    double akumulator_ = 0;
    bool yeniSayi_ = true;
    bool ondalikBekliyor_ = false;
    double hafiza_ = 0;
};

} // namespace scm
