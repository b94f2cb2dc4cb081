<div class="sub_menu">[%SUB_MENU]</div>
<table class="data" width="100%">
<tr class="h"><th class="[%ALIGN]">Date</th><th class="[%ALIGN]">Player</th><th class="[%ALIGN]">[%VALUE_CAPTION]</th></tr>
