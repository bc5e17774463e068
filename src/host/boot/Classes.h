#pragma once

namespace gamehost {

/// Makes every component and data asset known that scenes and templates can name.
void RegisterClasses();

}  // namespace gamehost
