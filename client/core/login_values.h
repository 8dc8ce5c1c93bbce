// The login values as the client's windows see them: user, firm, year, rights, module rights
// and supervisor approval, responsibility centres. The program asks VELT_LGN at every call
// (LgnLoginValues); a test serves a table (TableLoginValues). The typed password stays in the
// login library: parolaDogru compares a text with it.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace core {

class LoginValues {
public:
    virtual ~LoginValues() = default;
    virtual QString kullanici() const = 0;
    virtual QString firmaIsim() const = 0;
    virtual QString calismaYili() const = 0;
    virtual QString yetki() const = 0;
    virtual QString smtp() const = 0;
    // The user's value for the module and key, "X" when there is none.
    virtual QString modulYetki(const QString& module, const QString& key) const = 0;
    // Another user's value after the approval dialog, or "E0" (given up), "E1" (server
    // unreachable), "E2" (refused).
    virtual QString baskaKullaniciOnayi(const QString& text, const QString& module, const QString& key) = 0;
    virtual int sorumlulukMerkezi() const = 0;
    virtual int merkezCalismaSekli() const = 0;                  // 0 none, 1 single, 2 list
    virtual QStringList merkezListesi() const = 0;               // "number|description" lines
    virtual int smYazmaSorGetir(int proposedCentre) = 0;         // centre of a new record
    virtual bool smYazmaYetkisiVar(int centre) const = 0;
    virtual bool parolaDogru(const QString& typed) const = 0;
};

class LgnLoginValues : public LoginValues {
public:
    QString kullanici() const override;
    QString firmaIsim() const override;
    QString calismaYili() const override;
    QString yetki() const override;
    QString smtp() const override;
    QString modulYetki(const QString& module, const QString& key) const override;
    QString baskaKullaniciOnayi(const QString& text, const QString& module, const QString& key) override;
    int sorumlulukMerkezi() const override;
    int merkezCalismaSekli() const override;
    QStringList merkezListesi() const override;
    int smYazmaSorGetir(int proposedCentre) override;
    bool smYazmaYetkisiVar(int centre) const override;
    bool parolaDogru(const QString& typed) const override;
};

// Values of a test: `values` by the names KULLANICI, FIRMA, YIL, YETKI, SMTP, SM, SMCALISMA,
// PAROLA; module rights by "module|key"; approvals by "module|key" (E0 when absent); the
// centres the user may write; smYazmaSorGetir answers the proposed centre (0 in mode 0). The
// texts of the approvals asked are kept in order.
struct TableLoginValues : LoginValues {
    QHash<QString, QString> values;
    QHash<QString, QString> moduleRights;
    QHash<QString, QString> approvals;
    QStringList centres;
    QList<int> writableCentres;
    QStringList approvalTexts;

    QString kullanici() const override { return values.value(QStringLiteral("KULLANICI")); }
    QString firmaIsim() const override { return values.value(QStringLiteral("FIRMA")); }
    QString calismaYili() const override { return values.value(QStringLiteral("YIL")); }
    QString yetki() const override { return values.value(QStringLiteral("YETKI")); }
    QString smtp() const override { return values.value(QStringLiteral("SMTP")); }
    QString modulYetki(const QString& module, const QString& key) const override;
    QString baskaKullaniciOnayi(const QString& text, const QString& module, const QString& key) override;
    int sorumlulukMerkezi() const override { return values.value(QStringLiteral("SM")).toInt(); }
    int merkezCalismaSekli() const override { return values.value(QStringLiteral("SMCALISMA")).toInt(); }
    QStringList merkezListesi() const override { return centres; }
    int smYazmaSorGetir(int proposedCentre) override;
    bool smYazmaYetkisiVar(int centre) const override { return writableCentres.contains(centre); }
    bool parolaDogru(const QString& typed) const override;
};

} // namespace core
