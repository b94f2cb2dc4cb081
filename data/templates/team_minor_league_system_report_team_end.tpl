<div class="affiliate_end"></div>
