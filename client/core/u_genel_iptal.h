// u_genel, cancelled invoices: the archive of an invoice or waybill (its account movement,
// header, stock lines and income/expense lines) into the iptal_* tables before it is deleted,
// and the check whether an invoice's account movement is missing.
#pragma once

#include <QtGlobal>

// Copies the invoice's rows into iptal_carihareket, iptal_fatura, iptal_stokhareket and
// iptal_gelirgiderkalem with their own IDs, the user and the server time, after removing
// earlier copies of the same IDs. Joins the caller's open transaction on the firm connection,
// else runs its own. On any failure shows "HATA:" + the error, rolls back (dooming the
// caller's transaction) and answers false: the caller must not delete the invoice then.
bool fatura_iptalkaydet(qint64 faturaid);

// True when the invoice's account movement (CHISLEMID) is not in carihareket, as for a
// waybill; on the data module's shared query genelsql.
bool fatura_carihareketyokmu(qint64 faturaid);
