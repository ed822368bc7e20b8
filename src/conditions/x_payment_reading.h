#pragma once

// What the conditions that compare with an X payment read of an ability.

class ability;

// The X paid at the ability's last variable-cost activation (-1 while none
// has been paid) into x; false, leaving x alone, when the ability is null or
// not an activated ability.
bool read_x_payment(const ability* source, int& x);

