// Leads the player's shortage boxes to the windows that sell what is short.
#pragma once

namespace tormelix::PURCHASE_LINKS {

void Init();

}  // namespace tormelix::PURCHASE_LINKS
