/*
 * Builds address settings, which add nothing to the inherited text settings.
 */
#include "document/settings/SLAddress.h"

SLAddress::SLAddress()
{
}

SLAddress::~SLAddress() = default;

