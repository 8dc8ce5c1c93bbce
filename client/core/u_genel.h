// u_genel: the client's shared business rules, one topic header each; include this one.
#pragma once

#include "tarih_cevir.h"
#include "u_genel_arama.h"
#include "u_genel_bakiye.h"
#include "u_genel_barkod.h"
#include "u_genel_bilgi.h"
#include "u_genel_evrakno.h"
#include "u_genel_fiyat.h"
#include "u_genel_iptal.h"
#include "u_genel_kalem.h"
#include "u_genel_metin.h"
#include "u_genel_sm.h"
