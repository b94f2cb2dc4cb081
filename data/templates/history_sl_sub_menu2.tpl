<div class="sub_menu"><span class="sub_menu_leagues">[%SL0] | [%SL1]</span>
<span class="sub_menu_pages">[%Link1] | [%Link2] | [%Link3] | [%Link4] | [%Link5] | [%Link6] | [%Link7] | [%Link8] | [%Link9]</span></div>
