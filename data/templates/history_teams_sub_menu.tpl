<div class="sub_menu">[%Menu]</div>
