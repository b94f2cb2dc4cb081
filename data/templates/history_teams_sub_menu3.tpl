<div class="sub_menu">[%Link1] | [%Link2] | Charts: [%Link3] [%Link4] | Registers: [%Link5] [%Link6] | Leaders: [%Link7] [%Link8]</div>
