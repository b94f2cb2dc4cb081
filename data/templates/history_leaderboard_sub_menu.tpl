<div class="sub_menu">[%Link0] | Teams: [%SL0][%Delim][%SL1] | [%Link2] | [%Link3] | [%Link4] | [%Link5] | [%Link6] | [%Link7] | [%Link8] | [%Link9]
<span class="sub_menu_leagues">[%SLLINKS]</span></div>
