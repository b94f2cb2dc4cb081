<div class="sub_menu">[%Link1] | [%Link2] | [%Link3]</div>
