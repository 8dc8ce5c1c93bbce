// Login values from the login library (asked at every call) and from a test's table.
#include "login_values.h"

#include "bind_lgn.h"

namespace core {

// Answers questions about the logged-in user from two sources behind one interface. LgnLoginValues
// keeps no state and forwards each call to the login library, so a change there shows at the next
// call. TableLoginValues looks the answers up in its own tables.
QString LgnLoginValues::kullanici() const { return lgn_ver_kullanici(); }
QString LgnLoginValues::firmaIsim() const { return lgn_ver_firmaisim(); }
QString LgnLoginValues::calismaYili() const { return lgn_ver_calismayili(); }
QString LgnLoginValues::yetki() const { return lgn_ver_yetki(); }
QString LgnLoginValues::smtp() const { return lgn_ver_smtp(); }
QString LgnLoginValues::modulYetki(const QString& module, const QString& key) const { return lgn_ver_modulyetki(module, key); }
QString LgnLoginValues::baskaKullaniciOnayi(const QString& text, const QString& module, const QString& key)
{
    return lgn_modulyetki_baskakullanici(text, module, key);
}
int LgnLoginValues::sorumlulukMerkezi() const { return lgn_ver_sorumlulukmerkezi(); }
int LgnLoginValues::merkezCalismaSekli() const { return lgn_ver_sorumlulukmerkezicalismasekli(); }
QStringList LgnLoginValues::merkezListesi() const
{
    const QStringList* list = lgn_ver_sorumlulukmerkezilistesi();
    // The library hands back a pointer; a null one becomes an empty list, so callers need no
    // check.
    return list ? *list : QStringList();
}
int LgnLoginValues::smYazmaSorGetir(int proposedCentre) { return lgn_smyazma_sor_getir(proposedCentre); }
bool LgnLoginValues::smYazmaYetkisiVar(int centre) const { return lgn_smyazmayetkivarmi(centre); }
bool LgnLoginValues::parolaDogru(const QString& typed) const { return lgn_kullaniciparola_dogru(typed); }

QString TableLoginValues::modulYetki(const QString& module, const QString& key) const
{
    return moduleRights.value(module + u'|' + key, QStringLiteral("X"));
}

QString TableLoginValues::baskaKullaniciOnayi(const QString& text, const QString& module, const QString& key)
{
    // The text is kept before the lookup, so requests that end in "E0" are recorded too.
    approvalTexts << text;
    return approvals.value(module + u'|' + key, QStringLiteral("E0"));
}

int TableLoginValues::smYazmaSorGetir(int proposedCentre)
{
    // A missing SMCALISMA reads as mode 0 and gives 0; with "2", a proposed 7 stays 7.
    return merkezCalismaSekli() == 0 ? 0 : proposedCentre;
}

bool TableLoginValues::parolaDogru(const QString& typed) const
{
    // Without the contains check, a table with no PAROLA would accept an empty text, as a null
    // QString equals an empty one.
    return values.contains(QStringLiteral("PAROLA")) && typed == values.value(QStringLiteral("PAROLA"));
}

} // namespace core
